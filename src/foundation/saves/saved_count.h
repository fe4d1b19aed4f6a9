#pragma once

#include <algorithm>

namespace Game {

/// Brings a count from a save, which may be damaged, to where counting on cannot overflow.
constexpr int ClampSavedCount(int count) {
    return std::clamp(count, 0, 999'999'999);
}

}  // namespace Game
