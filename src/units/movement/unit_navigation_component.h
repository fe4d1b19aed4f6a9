#pragma once

#include "units/views/unit_component.h"

namespace Game {

/// Moves a unit's view. A template carries one of its three kinds.
class UnitNavigationComponent : public UnitComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize() override;

    /// Metres a second: the pace that was set, times the factor.
    float Speed() const { return _pace * _speedFactor; }
    void SetSpeed(float value);
    /// Slows the pace until the next `SetSpeed`.
    void DecreaseSpeed() { SetSpeed(_pace * _decreaseSpeedMultiplier); }
    /// Both change the factor, which outlasts changes of pace.
    virtual void ModifySpeed(float value);
    void DivideSpeed(float value);

    virtual bool IsArrived() const = 0;
    virtual void SetPosition(Vec3 value) = 0;
    virtual void SetRotation(Quat value) = 0;
    virtual void MoveTo(Vec3 value) = 0;
    virtual void StopMove() = 0;

protected:
    /// A unit that is moved step by step has arrived while it is this near to its last start.
    static constexpr float MIN_SQR_MAGNITUDE = 0.1f;

    virtual void SpeedChanged() {}

private:
    float _decreaseSpeedMultiplier = 1.0f;
    float _pace = 0.0f;
    float _speedFactor = 1.0f;
};

}  // namespace Game
