#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

/// The knob of a stick that a drag control moves.
class JoystickView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("moveRadius", _moveRadius);
        fields.Required("moveCircle", _moveCircle);
    }

    /// `downDelta` is the finger's way since it came down.
    void UpdateView(Vec2 downDelta) {
        const Vec2 offset = Engine::ClampLength(downDelta, _moveRadius);
        _moveCircle->SetLocalPosition({offset.x, offset.y, 0.0f});
    }

private:
    float _moveRadius = 80.0f;
    Engine::Handle<Engine::Transform> _moveCircle;
};

}  // namespace Game
