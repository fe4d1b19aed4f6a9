/*
 * Finds the nearest added type by scoring every related one and keeping the lowest score. Answers,
 * misses included, are cached until the set of types changes.
 */
#include "foundation/types/nearest_type_map.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/types/type_extensions.h"

namespace Game {

void NearestTypeIndex::Add(Engine::Type type) {
    if (Contains(type)) {
        throw std::invalid_argument(type.Name() + " has been added twice");
    }
    _types.push_back(type);
    // The new type may be nearer than a cached answer, or may serve a type that had none.
    _answers.clear();
}

bool NearestTypeIndex::Contains(Engine::Type type) const {
    return std::find(_types.begin(), _types.end(), type) != _types.end();
}

std::optional<std::size_t> NearestTypeIndex::Find(Engine::Type type) const {
    // A new slot starts empty. Empty is also a valid answer, so `isNew`, not the value, decides
    // whether to search.
    const auto [answer, isNew] = _answers.try_emplace(type);
    if (isNew) {
        answer->second = Search(type);
    }
    return answer->second;
}

void NearestTypeIndex::Clear() {
    _types.clear();
    _answers.clear();
}

std::optional<std::size_t> NearestTypeIndex::Search(Engine::Type type) const {
    std::optional<std::size_t> chosen;
    int best = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < _types.size(); ++i) {
        const Engine::Type base = _nearest == Nearest::Base ? _types[i] : type;
        const Engine::Type derived = _nearest == Nearest::Base ? type : _types[i];
        if (!derived.DerivesFrom(base)) {
            continue;
        }
        const int score = TypeExtensions::Comparison(base, derived);
        // Scores of 102 and then 101 choose the second entry. With 101 twice, `LastWins` moves on
        // to the later entry and `FirstWins` keeps the earlier.
        if (score < best || (score == best && _tie == Tie::LastWins)) {
            best = score;
            chosen = i;
        }
    }
    return chosen;
}

}  // namespace Game
