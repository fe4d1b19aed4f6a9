#pragma once

#include <string>
#include <string_view>

namespace Pelta::Consent::ArabicFixer {

/// Prepares Arabic for the consent window: without its vowel marks (tashkeel), and with Eastern
/// Arabic digits. It stays in reading order; the canvas joins the letters and sets them from the
/// right.
std::u32string Fix(std::u32string_view text);

}  // namespace Pelta::Consent::ArabicFixer
