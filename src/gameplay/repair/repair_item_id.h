#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Game {

/// Names a registered repair item. By default it names none.
struct RepairItemId {
    std::uint32_t value = ~0u;

    static const RepairItemId None;

    std::string ToString() const { return std::to_string(value); }
    auto operator<=>(const RepairItemId&) const = default;
};

inline constexpr RepairItemId RepairItemId::None{};

}  // namespace Game
