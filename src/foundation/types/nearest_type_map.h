// Chooses by class: the entry of exactly the type asked for, else that of its nearest base. Each
// answer is worked out once.
//
//     NearestTypeMap<IFactory*> _factories;
//     _factories.Add(factory->ServedType(), factory);
//     if (IFactory* const* found = _factories.Find(Engine::Type::Of(data))) { ... }
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/type.h"

namespace Game {

/// Which of two equally near entries is chosen.
enum class Tie { FirstWins, LastWins };

/// Where the search goes from the type that is asked for.
enum class Nearest { Base, Derived };

/// The choice itself, as a position in the order of adding.
class NearestTypeIndex {
public:
    NearestTypeIndex(Tie tie, Nearest nearest) : _tie(tie), _nearest(nearest) {}

    /// Throws if exactly this type has been added before.
    void Add(Engine::Type type);
    bool Contains(Engine::Type type) const;
    std::optional<std::size_t> Find(Engine::Type type) const;
    void Clear();

private:
    std::optional<std::size_t> Search(Engine::Type type) const;

    Tie _tie;
    Nearest _nearest;
    std::vector<Engine::Type> _types;
    mutable std::unordered_map<Engine::Type, std::optional<std::size_t>> _answers;
};

template <class Value>
class NearestTypeMap {
public:
    explicit NearestTypeMap(Tie tie = Tie::FirstWins, Nearest nearest = Nearest::Base)
        : _index(tie, nearest) {}

    /// Throws, adding nothing, if exactly this type has an entry.
    void Add(Engine::Type type, Value value) {
        _index.Add(type);
        _values.push_back(std::move(value));
    }

    /// Whether exactly this type has an entry.
    bool Contains(Engine::Type type) const { return _index.Contains(type); }

    /// Null if no entry serves `type`. The pointer is good until the map changes.
    const Value* Find(Engine::Type type) const {
        const std::optional<std::size_t> position = _index.Find(type);
        return position ? &_values[*position] : nullptr;
    }

    /// In the order of adding.
    const std::vector<Value>& Values() const { return _values; }

    void Clear() {
        _index.Clear();
        _values.clear();
    }

private:
    NearestTypeIndex _index;
    std::vector<Value> _values;
};

}  // namespace Game
