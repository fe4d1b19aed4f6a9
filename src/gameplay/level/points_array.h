#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Game {

/// A list of marked places in a level.
class PointsArray final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    const std::vector<Engine::Handle<Engine::Transform>>& Points() const { return _points; }
    int Count() const { return int(_points.size()); }
    Engine::Transform& operator[](int index) const { return *_points.at(std::size_t(index)); }
    /// Throws if there are no points.
    Engine::Transform& Random() const;
    /// The first of equally near points; null if there are none.
    Engine::Transform* GetClosest(Vec3 position) const;

private:
    std::vector<Engine::Handle<Engine::Transform>> _points;
    bool _autoPickChildrenPoints = false;  ///< Every object under it is a point.
};

}  // namespace Game
