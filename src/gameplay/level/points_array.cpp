/*
 * Holds places that are listed by hand or gathered from the hierarchy on Awake, and picks one by
 * index, chance or distance.
 */
#include "gameplay/level/points_array.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Game {

void PointsArray::Describe(Engine::Fields& fields) {
    fields("points", _points);
    fields("autoPickChildrenPoints", _autoPickChildrenPoints);
}

void PointsArray::Awake() {
    if (_autoPickChildrenPoints) {
        const auto all =
            GetComponentsInChildren<Engine::Transform>(Engine::Search::IncludeInactive);
        // Skips the first entry, this object's own transform: four found give three points. Any
        // points listed by hand are replaced.
        _points.assign(all.begin() + 1, all.end());
    }
}

Engine::Transform& PointsArray::Random() const {
    return (*this)[Engine::Random::Range(0, Count())];
}

Engine::Transform* PointsArray::GetClosest(Vec3 position) const {
    const auto closest = std::ranges::min_element(_points, {}, [position](const auto& point) {
        // Squared lengths sort as lengths do, without a root.
        return (point->Position() - position).LengthSquared();
    });
    return closest != _points.end() ? closest->Get() : nullptr;
}

}  // namespace Game
