/*
 * Converts between UTF-8 and whole code points, one character at a time.
 */
#include "engine/canvas/text/utf8.h"

#include <bit>

namespace Engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

/// Removes one character from the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, one for a stray continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(first));
    text.remove_prefix(1);
    if (length == 0) {
        return first;
    }
    if (length == 1 || length > 4 || text.size() < length - 1) {
        return Replacement;
    }
    // Keeps the payload bits. C3 A9 has length 2: C3 & 1F is 3, and 3 << 6 | 29 gives E9.
    char32_t character = first & (0x7Fu >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) {
            // Only the first byte is gone by now, so decoding resumes at the very next one.
            return Replacement;
        }
        character = character << 6 | static_cast<char32_t>(next & 0x3F);
    }
    text.remove_prefix(length - 1);
    return character <= 0x10FFFF ? character : Replacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        if (character < 0x80) {
            text += static_cast<char>(character);
            continue;
        }
        const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The shift leaves the length bits in the low byte, and the cast drops the rest. U+20AC
        // has two following bytes, so the first is E0 | 2 = E2, then come 82 and AC.
        text += static_cast<char>(0xFF80u >> following | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
        }
    }
    return text;
}

}  // namespace Engine
