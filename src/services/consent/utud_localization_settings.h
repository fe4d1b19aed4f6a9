#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Pelta::Consent {

struct UTUDLocalization {
    std::string Code;  ///< Of the language.
    std::string LocalizedText;

    void Describe(Engine::Fields& fields) {
        fields.Required("code", Code);
        fields.Required("localizedText", LocalizedText);
    }
};

/// Why the game asks to track the player, for a platform that has a dialog of its own for that.
class UTUDLocalizationSettings final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("localizations", localizations); }

    std::vector<UTUDLocalization> localizations;
};

}  // namespace Pelta::Consent
