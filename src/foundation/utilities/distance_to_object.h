#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

/// An aid for tuning: logs the horizontal distance between two objects, and its square, each frame.
class DistanceToObject final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Update() override;

private:
    Engine::Handle<Engine::Transform> _from;
    Engine::Handle<Engine::Transform> _to;
};

}  // namespace Game
