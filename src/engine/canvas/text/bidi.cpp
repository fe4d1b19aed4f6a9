/*
 * Gets each character's nesting level from FriBidi, and reorders a line's pieces by such levels.
 */
#include "engine/canvas/text/bidi.h"

#include <algorithm>
#include <numeric>

#include <fribidi.h>

namespace Engine {

std::vector<std::uint8_t> DirectionLevels(std::u32string_view paragraph) {
    const std::vector<FriBidiChar> characters(paragraph.begin(), paragraph.end());
    std::vector<FriBidiLevel> levels(characters.size());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // FriBidi returns zero on failure; level 0 throughout then keeps the text in its stored order.
    if (!fribidi_log2vis(characters.data(), FriBidiStrIndex(characters.size()), &direction, nullptr,
                         nullptr, nullptr, levels.data())) {
        std::ranges::fill(levels, 0);
    }
    return {levels.begin(), levels.end()};
}

std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels) {
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Reverses each stretch at or above a level, from the deepest down to 1. Levels 1 2 2 give 0 2
    // 1 and then 1 2 0: the inner pair, reversed twice, reads forward again.
    for (int level = levels.empty() ? 0 : std::ranges::max(levels); level > 0; --level) {
        const auto isNested = [&](std::size_t index) { return levels[index] >= level; };
        auto first = order.begin();
        while ((first = std::find_if(first, order.end(), isNested)) != order.end()) {
            const auto last = std::find_if_not(first, order.end(), isNested);
            std::reverse(first, last);
            first = last;
        }
    }
    return order;
}

}  // namespace Engine
