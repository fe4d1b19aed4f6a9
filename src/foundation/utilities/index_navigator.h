// Steps through a list of `count` items.
#pragma once

namespace Game::IndexNavigator {

/// `index` modulo `count`, with the sign of `index`. A count of 0 leaves it as it is.
constexpr int GetLoop(int index, int count) {
    return count == 0 ? index : index % count;
}

constexpr int GetNextIndexLoop(int index, int count) {
    return GetLoop(index + 1, count);
}

constexpr int GetPreviousIndexLoop(int index, int count) {
    return index > 0 ? index - 1 : count - 1;
}

constexpr int GetNextIndexClamped(int index, int count) {
    return index + 1 < count ? index + 1 : index;
}

/// `index` while it is in the list; beyond it, an arbitrary one that is always the same for it.
int GetRandom(int index, int count);

}  // namespace Game::IndexNavigator
