#pragma once

#include <string>

namespace Game {

enum class AdFormatKind { None, Banner, Video, Audio };

struct AdFormat {
    std::string id;
    std::string name;
    AdFormatKind kind = AdFormatKind::None;
};

/// What a surface in the level carries.
struct AdContentInfo {
    AdFormat format;
    std::string lineItemType;
};

/// An in-game ad has been seen for long enough to be paid for.
struct AdImpressionData {
    std::string placementId;
    AdFormat format;
    std::string currency;
    double netRevenue = 0.0;
    std::string lineItemType;
    std::string countryCode;
};

}  // namespace Game
