/*
 * Turns the stored texts of one language into what the window shows. Each text is decoded, trimmed
 * and, in Arabic, passed through the fixer; the company's name goes in before that, and line
 * breaks come last. The work is done on decoded characters, so that lengths and positions do not
 * count bytes.
 */
#include "services/consent/user_consent_language.h"

#include "engine/canvas/text/utf8.h"
#include "services/consent/arabic_fixer.h"

namespace Pelta::Consent {
namespace {

using Engine::DecodeUtf8;
using Engine::EncodeUtf8;

// Also compared with searches in std::string, whose npos is the same largest size_t.
constexpr std::size_t NotFound = std::u32string::npos;
constexpr std::size_t LongCompanyName = 12;
constexpr std::size_t LongLinkText = 18;
constexpr char32_t ArabicTah = U'\u0637';

std::u32string Trimmed(std::u32string_view text) {
    constexpr std::u32string_view Blank = U" \t\r\n";
    const std::size_t first = text.find_first_not_of(Blank);
    // For a text that is empty or all blanks; substr would throw if it started at npos.
    if (first == NotFound) {
        return {};
    }
    return std::u32string(text.substr(first, text.find_last_not_of(Blank) - first + 1));
}

std::string WithCompany(std::string text, std::string_view companyName) {
    constexpr std::string_view Placeholder = UserConsentLanguage::PlaceholderCompany;
    // The search resumes behind the inserted name, so a name that contains the placeholder cannot
    // keep the loop going for ever.
    for (std::size_t at = text.find(Placeholder); at != NotFound;
         at = text.find(Placeholder, at + companyName.size())) {
        text.replace(at, Placeholder.size(), companyName);
    }
    return text;
}

/// Turns the space that a search has found, if any, into a line break.
void BreakAt(std::u32string& text, std::size_t space) {
    if (space != NotFound) {
        // The space is overwritten and nothing is inserted, so positions found earlier stay valid
        // for the next break.
        text[space] = U'\n';
    }
}

/// Lines end after the company's name, before it too if it is long, and after the last word with a
/// Tah in it. Where one of these is missing, so is its break.
void BreakArabicLines(std::u32string& text, std::string_view companyName) {
    // The text has been through the fixer already, so the name must go through it too: a "7" in
    // the name is no longer a "7" in the text.
    const std::u32string name = ArabicFixer::Fix(DecodeUtf8(companyName));
    // An empty name would be found at 0 and cause a break at the first space.
    if (const std::size_t at = text.find(name); at != NotFound && !name.empty()) {
        BreakAt(text, text.find(U' ', at + name.size()));
        if (IsLongCompanyName(companyName)) {
            BreakAt(text, text.rfind(U' ', at));
        }
    }
    // Without a Tah, rfind gives npos, the search from there finds nothing, and no break is made.
    BreakAt(text, text.find(U' ', text.rfind(ArabicTah)));
}

}  // namespace

bool IsLongCompanyName(std::string_view companyName) {
    // Decoding makes an Arabic letter count once, though it takes two bytes in UTF-8.
    return DecodeUtf8(companyName).size() >= LongCompanyName;
}

void UserConsentLanguage::Describe(Engine::Fields& fields) {
    fields.Required("languageIso", _languageIso);
    fields("GDPRDescription", _description);
    fields("GDPRAcceptButton", _acceptButton);
    fields("GDPRHeader", _header);
    fields("GDPRTermsButton", _termsButton);
    fields("GDPRPrivacyButton", _privacyButton);
}

std::string UserConsentLanguage::Header() const {
    return EncodeUtf8(Prepared(_header));
}

std::string UserConsentLanguage::Description(std::string_view companyName) const {
    std::u32string text = Prepared(WithCompany(_description, companyName));
    if (_languageIso == ArabicIso) {
        BreakArabicLines(text, companyName);
    }
    return EncodeUtf8(text);
}

std::string UserConsentLanguage::AcceptButton() const {
    return EncodeUtf8(Prepared(_acceptButton));
}

std::string UserConsentLanguage::TermsButton() const {
    return LinkText(_termsButton);
}

std::string UserConsentLanguage::PrivacyButton() const {
    return LinkText(_privacyButton);
}

std::u32string UserConsentLanguage::Prepared(std::string_view text) const {
    const std::u32string trimmed = Trimmed(DecodeUtf8(text));
    return _languageIso == ArabicIso ? ArabicFixer::Fix(trimmed) : trimmed;
}

std::string UserConsentLanguage::LinkText(std::string_view text) const {
    std::u32string prepared = Prepared(text);
    // "Terms and Conditions" has 20 characters and becomes "Terms and" over "Conditions". "Terms
    // of Service" has 16 and stays on one line, as does a long text without a space.
    if (prepared.size() >= LongLinkText) {
        BreakAt(prepared, prepared.rfind(U' '));
    }
    return EncodeUtf8(prepared);
}

}  // namespace Pelta::Consent
