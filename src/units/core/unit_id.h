#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Game {

/// Names a hunter or a victim. No id is used twice in a run. By default it names no unit.
struct UnitId {
    std::uint32_t value = ~0u;

    static const UnitId None;

    std::string ToString() const { return std::to_string(value); }
    auto operator<=>(const UnitId&) const = default;
};

inline constexpr UnitId UnitId::None{};

}  // namespace Game
