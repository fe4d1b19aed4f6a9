#pragma once

#include <optional>

#include "units/movement/unit_navigation_component.h"

namespace Engine {
class NavMeshAgent;
}

namespace Game {

/// Walks over the navigation mesh: `MoveTo` takes a destination.
class AINavigationComponent final : public UnitNavigationComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize() override;

    /// It also turns that much faster, for the rest of the unit's life.
    void ModifySpeed(float value) override;
    bool IsArrived() const override;
    void SetPosition(Vec3 value) override;
    void SetRotation(Quat value) override;
    void MoveTo(Vec3 value) override;
    void StopMove() override;

private:
    void SpeedChanged() override;
    void Place(Vec3 position, Quat rotation);

    Engine::Handle<Engine::NavMeshAgent> _agent;
    std::optional<float> _templateAngularSpeed;
};

}  // namespace Game
