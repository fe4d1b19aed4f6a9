/*
 * Declares a stateless reporter that its owner calls at each step of an ad, from request to
 * payment.
 */
#pragma once

#include <string_view>

#include "services/ads/ad_type.h"

namespace Pelta::Analytics {
class IAnalyticsService;
}

namespace Game {

class ILevelProgressionHolder;
struct AdInfo;

/// Tells analytics of each step of one kind of full-screen ad.
class AdReporter {
public:
    // Both services are kept as references, so they must outlive the reporter.
    AdReporter(AdType adType, Pelta::Analytics::IAnalyticsService& analyticsService,
               const ILevelProgressionHolder& levelProgressionHolder)
        : _adType(adType),
          _analyticsService(analyticsService),
          _levelProgressionHolder(levelProgressionHolder) {}

    void Requested(std::string_view placement, bool isAvailable) const;
    void Started(std::string_view placement) const;
    void Watched(std::string_view placement, bool isClicked) const;
    void Canceled(std::string_view placement) const;
    /// A negative revenue is not reported.
    void RevenuePaid(const AdInfo& adInfo) const;

private:
    // Shared ending for watched and canceled ads, which differ only in their result text.
    void SendWatch(std::string_view placement, std::string_view result) const;

    AdType _adType;
    Pelta::Analytics::IAnalyticsService& _analyticsService;
    // Read through this reference, so no level is fixed at construction.
    const ILevelProgressionHolder& _levelProgressionHolder;
};

}  // namespace Game
