/*
 * Turns text into hexadecimal digits and back, with a checksum that serves twice: it seeds the
 * scrambling and later checks the result. Encrypt puts the checksum's bytes ahead of the scrambled
 * text; Decrypt reads them back, unscrambles with them and accepts the text only if its own
 * checksum matches.
 */
#include "foundation/saves/text_cipher.h"

#include <cstdint>

namespace Game::TextCipher {
namespace {

// Saves on players' devices depend on every number in this file.

constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::size_t ChecksumBytes = 4;

/// FNV-1a.
std::uint32_t Checksum(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char character : text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed.
        hash = (hash ^ std::uint8_t(character)) * 16777619u;
    }
    return hash;
}

/// Its own inverse.
std::string Scramble(std::string_view text, std::uint32_t state) {
    std::string scrambled;
    for (const char character : text) {
        state = state * 1664525u + 1013904223u;
        // The top byte of the state depends only on the seed and the position, so a second pass
        // with the same seed restores the text.
        scrambled += char(std::uint8_t(character) ^ (state >> 24));
    }
    return scrambled;
}

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes) {
        // High half first: byte 175 gives 175 / 16 = 10 and 175 % 16 = 15, written as "af".
        digits += HexDigits[std::uint8_t(byte) / 16];
        digits += HexDigits[std::uint8_t(byte) % 16];
    }
    return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0 || digits.find_first_not_of(HexDigits) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes += char(HexDigits.find(digits[i]) * 16 + HexDigits.find(digits[i + 1]));
    }
    return bytes;
}

}  // namespace

std::string Encrypt(std::string_view text) {
    const std::uint32_t checksum = Checksum(text);
    std::string bytes;
    for (std::size_t i = 0; i < ChecksumBytes; ++i) {
        // Lowest byte first, as Decrypt expects: 0x12345678 is stored as 78 56 34 12.
        bytes += char(checksum >> (8 * i));
    }
    return ToHex(bytes + Scramble(text, checksum));
}

std::optional<std::string> Decrypt(std::string_view digits) {
    const std::optional<std::string> bytes = FromHex(digits);
    // Four bytes alone can be valid, since that is how empty text is stored.
    if (!bytes || bytes->size() < ChecksumBytes) {
        return std::nullopt;
    }
    std::uint32_t checksum = 0;
    for (std::size_t i = 0; i < ChecksumBytes; ++i) {
        checksum |= std::uint32_t(std::uint8_t((*bytes)[i])) << (8 * i);
    }
    const std::string text = Scramble(bytes->substr(ChecksumBytes), checksum);
    return Checksum(text) == checksum ? std::optional(text) : std::nullopt;
}

}  // namespace Game::TextCipher
