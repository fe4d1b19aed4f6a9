#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace Pelta::Consent {

/// A company name of 12 characters or more needs a line to itself.
bool IsLongCompanyName(std::string_view companyName);

/// The consent window's texts in one language, ready to be shown. Lengths count characters.
class UserConsentLanguage {
public:
    static constexpr std::string_view PlaceholderCompany = "<companyname>";
    static constexpr std::string_view ArabicIso = "ar";
    static constexpr std::string_view ThaiIso = "th";
    static constexpr std::string_view HebrewIso = "iw-IL";
    static constexpr std::string_view HindiIso = "hi";

    void Describe(Engine::Fields& fields);

    const std::string& LanguageIso() const { return _languageIso; }
    bool IsThai() const { return _languageIso == ThaiIso; }
    bool IsHindi() const { return _languageIso == HindiIso; }
    /// Its description comes broken into lines, and is not to be wrapped.
    bool IsOverflow() const { return _languageIso == ArabicIso || _languageIso == HebrewIso; }

    std::string Header() const;
    std::string Description(std::string_view companyName) const;
    std::string AcceptButton() const;
    /// On two lines if it is long.
    std::string TermsButton() const;
    std::string PrivacyButton() const;

private:
    std::u32string Prepared(std::string_view text) const;
    std::string LinkText(std::string_view text) const;

    std::string _languageIso;
    std::string _description;
    std::string _acceptButton;
    std::string _header;
    std::string _termsButton;
    std::string _privacyButton;
};

}  // namespace Pelta::Consent
