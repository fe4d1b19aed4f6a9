// Keeps a saved value from being read or changed in a text editor. There is no key, so this guards
// no secret: never use it for one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::TextCipher {

/// Hexadecimal digits: a checksum, then the scrambled text.
std::string Encrypt(std::string_view text);
/// Empty for anything that `Encrypt` has not made.
std::optional<std::string> Decrypt(std::string_view digits);

}  // namespace Game::TextCipher
