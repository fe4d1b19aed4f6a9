#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "services/consent/user_consent_language.h"

namespace Pelta::Consent {

class UserConsentLocalization final : public Engine::Config {
public:
    static constexpr const char* Path = "configs/services/user_consent_localization.json";
    static constexpr const char* EnglishIso = "en-US";

    /// The device's language and perhaps country, in lower case: "pt-br". Empty if it has none.
    static std::string GetLanguageIso();

    /// Fails without an English entry.
    void Describe(Engine::Fields& fields) override;

    /// That language and country, else that language in any country, else English.
    const UserConsentLanguage& GetLocalization(const std::string& languageIso) const;

private:
    const UserConsentLanguage* Find(const std::string& languageIso) const;

    std::vector<UserConsentLanguage> _localizations;
};

}  // namespace Pelta::Consent
