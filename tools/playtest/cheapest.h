#pragma once

#include <optional>
#include <vector>

namespace Playtest {

/// The least of `items` by `cost`, which is asked once for each.
template <class Item, class Cost>
std::optional<Item> Cheapest(const std::vector<Item>& items, Cost cost) {
    std::optional<Item> best;
    float lowest = 0.0f;
    for (const Item& item : items) {
        if (const float own = cost(item); !best || own < lowest) {
            best = item;
            lowest = own;
        }
    }
    return best;
}

}  // namespace Playtest
