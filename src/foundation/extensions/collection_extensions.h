// Random picks draw from the game's generator.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Game {
namespace ListExtensions {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Takes one draw for each element but the last.
template <class List>
void Shuffle(List& list) {
    const int count = int(list.size());
    for (int i = 0; i + 1 < count; ++i) {
        std::swap(list[i], list[Engine::Random::Range(i, count)]);
    }
}

}  // namespace ListExtensions

namespace ArrayExtension {

/// The default value (null, for an asset or a handle) if the list is empty.
template <class List>
typename List::value_type Random(const List& list) {
    if (list.empty()) {
        return {};
    }
    return list[Engine::Random::Range(0, int(list.size()))];
}

/// Any element but the first that equals `except`. The default value from fewer than two.
template <class List>
typename List::value_type RandomExcept(const List& list, const typename List::value_type& except) {
    const int count = int(list.size());
    if (count < 2) {
        return {};
    }
    const int excluded = int(std::find(list.begin(), list.end(), except) - list.begin());
    const int pick = Engine::Random::Range(0, excluded < count ? count - 1 : count);
    return list[pick < excluded ? pick : pick + 1];
}

/// From `start` up to but excluding `end`.
inline std::vector<int> CreateIntArrayFromRange(int start, int end) {
    std::vector<int> numbers;
    for (int number = start; number < end; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace ArrayExtension
}  // namespace Game
