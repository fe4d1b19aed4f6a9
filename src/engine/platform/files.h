#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

bool Exists(const std::string& path);
/// Empty if the file cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Adds to the end of a file and returns its new size. Makes the file and missing folders. Throws
/// `std::system_error`.
std::size_t Append(const std::string& path, std::string_view bytes);

enum class Durability { Synced, Cached };

/// Whenever the process dies, the file is either the old one or the new one. Makes missing folders.
/// Throws `std::system_error`, leaving the old file as it was.
void WriteAtomically(const std::string& path, std::string_view bytes,
                     Durability durability = Durability::Synced);

}  // namespace Engine::Files
