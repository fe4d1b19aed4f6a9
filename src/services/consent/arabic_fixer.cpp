/*
 * Goes through the text one character at a time, replacing the digits 0 to 9, dropping vowel marks
 * and copying the rest.
 */
#include "services/consent/arabic_fixer.h"

namespace Pelta::Consent::ArabicFixer {
namespace {

constexpr char32_t EasternZero = U'\u0660';

bool IsTashkeel(char32_t character) {
    return (character >= U'\u064B' && character <= U'\u0652') || character == U'\u0670';
}

}  // namespace

std::u32string Fix(std::u32string_view text) {
    std::u32string fixed;
    for (const char32_t character : text) {
        if (character >= U'0' && character <= U'9') {
            // Both digit ranges run in order, so '7' becomes U+0660 + 7 = U+0667.
            fixed += char32_t(EasternZero + (character - U'0'));
        } else if (!IsTashkeel(character)) {
            fixed += character;
        }
    }
    return fixed;
}

}  // namespace Pelta::Consent::ArabicFixer
