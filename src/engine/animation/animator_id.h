#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The name of an animator's parameter or state, hashed at compile time where it is a constant.
struct AnimatorId {
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) : hash(2166136261u) {
        for (const char character : name) {
            hash = (hash ^ std::uint8_t(character)) * 16777619u;  // FNV-1a
        }
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}

    constexpr bool operator==(const AnimatorId&) const = default;

    std::uint32_t hash = 0;
};

}  // namespace Engine
