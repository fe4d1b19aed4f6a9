#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace Game {

/// A list of level indices that can be saved. A position outside it throws.
class IndicesList {
public:
    /// Given none, it holds the single value 0.
    explicit IndicesList(std::vector<int> indices);
    IndicesList() : IndicesList(std::vector<int>()) {}

    void Describe(Engine::Fields& fields) { fields("_indices", _indices); }

    int Count() const { return int(_indices.size()); }
    int operator[](int position) const { return _indices.at(position); }
    bool Contains(int value) const;
    /// A random position, not a value.
    int RandomIndex() const;

    void Add(int value) { _indices.push_back(value); }
    void RemoveAt(int position);

private:
    std::vector<int> _indices;
};

}  // namespace Game
