#pragma once

#include <vector>

namespace Game {

/// A bag of the numbers 0 to `count` - 1. Whatever is drawn leaves the bag.
class RandomIndexesList {
public:
    explicit RandomIndexesList(int count);

    int Count() const { return int(_indexes.size()); }

    /// Draws at random; -1 from an empty bag.
    int Value();
    /// Draws the value at that position, or at random if there is no such position.
    int GetByIndex(int index);
    /// The same, but a random draw passes over `skipped`, and throws if nothing else is left.
    int GetByIndex(int index, const std::vector<int>& skipped);

    void RemoveValue(int value);
    void RemoveValues(const std::vector<int>& values);

private:
    bool HasPosition(int index) const { return index >= 0 && index < Count(); }
    int TakeAt(int index);

    std::vector<int> _indexes;
};

}  // namespace Game
