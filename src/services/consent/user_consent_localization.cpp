/*
 * Finds the consent texts that suit the device's language. GetLanguageIso makes a lower-case code
 * from the locale, and GetLocalization looks it up and falls back to English. Describe refuses
 * data without English, and that fallback relies on it.
 */
#include "services/consent/user_consent_localization.h"

#include "engine/platform/device.h"
#include "services/consent/consent_log.h"

namespace Pelta::Consent {
namespace {

/// The language without the country.
std::string FallbackIso(const std::string& iso) {
    // "pt-BR" gives "pt". Without a hyphen find returns npos, and the whole code is kept.
    return Engine::ToLower(iso.substr(0, iso.find('-')));
}

}  // namespace

std::string UserConsentLocalization::GetLanguageIso() {
    const std::string& locale = Engine::Device::Get().locale;
    const std::vector<std::string> parts = Engine::Split(locale, '-');
    // Only the first two of three or more parts are kept: "zh-Hans-CN" becomes "zh-Hans", while
    // "pt-BR" stays whole.
    std::string iso = parts.size() > 2 ? parts[0] + "-" + parts[1] : locale;
    if (FallbackIso(iso) == "he") {
        iso = UserConsentLanguage::HebrewIso;  // The entry goes by Hebrew's older code.
    }
    Log("Lang ISO {0}", iso);
    return Engine::ToLower(iso);
}

void UserConsentLocalization::Describe(Engine::Fields& fields) {
    fields("localizations", _localizations);
    if (fields.IsReading() && !Find(EnglishIso)) {
        throw Engine::DataError("there is no English entry").Within("localizations");
    }
}

const UserConsentLanguage& UserConsentLocalization::GetLocalization(
    const std::string& languageIso) const {
    if (const UserConsentLanguage* language = Find(languageIso)) {
        return *language;
    }
    Log("Can't find language with iso {0}!", languageIso);
    // Not null once Describe has read the data, since it made this same search.
    return *Find(EnglishIso);
}

const UserConsentLanguage* UserConsentLocalization::Find(const std::string& languageIso) const {
    for (const UserConsentLanguage& language : _localizations) {
        // All entries are tried for an exact match first, so "pt-br" gets pt-BR even if pt-PT
        // stands earlier in the list.
        if (Engine::ToLower(language.LanguageIso()) == Engine::ToLower(languageIso)) {
            return &language;
        }
    }
    for (const UserConsentLanguage& language : _localizations) {
        // Otherwise the first entry of that language wins, whatever its country.
        if (FallbackIso(language.LanguageIso()) == FallbackIso(languageIso)) {
            return &language;
        }
    }
    return nullptr;
}

}  // namespace Pelta::Consent
