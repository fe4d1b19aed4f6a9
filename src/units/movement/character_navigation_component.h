#pragma once

#include "units/movement/unit_navigation_component.h"

namespace Engine {
class CharacterController;
}

namespace Game {

/// Slides along walls: `MoveTo` takes a velocity for one fixed step, whatever `Speed` says.
class CharacterNavigationComponent final : public UnitNavigationComponent {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsArrived() const override;
    void SetPosition(Vec3 value) override;
    void SetRotation(Quat value) override;
    void MoveTo(Vec3 value) override;
    void StopMove() override { MoveTo(Vec3::Zero); }

private:
    Engine::Handle<Engine::CharacterController> _controller;
    Vec3 _lastPosition;
};

}  // namespace Game
