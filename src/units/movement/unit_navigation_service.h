#pragma once

#include "engine/core/math.h"
#include "units/core/unit_support_service.h"

namespace Game {

/// Moves units. An unknown unit throws, but for the two yes-or-no questions.
class IUnitNavigationService {
public:
    virtual ~IUnitNavigationService() = default;

    virtual bool IsArrived(UnitId unitId) const = 0;
    virtual Vec3 GetPosition(UnitId unitId) const = 0;
    /// Set for the length of a hunter's swing.
    virtual bool IsSlowMotion(UnitId unitId) const = 0;
    virtual void SetSlowMotion(UnitId unitId, bool value) = 0;
    /// A destination for an AI unit; for the player's, a velocity for one fixed step.
    virtual void MoveTo(UnitId unitId, Vec3 direction) = 0;
    virtual void StopMove(UnitId unitId) = 0;
    virtual void SetPosition(UnitId unitId, Vec3 value) = 0;
    /// Metres a second.
    virtual float GetSpeed(UnitId unitId) const = 0;
    virtual void SwitchToWalkSpeed(UnitId unitId) = 0;
    virtual void SwitchToRunSpeed(UnitId unitId) = 0;
    /// Slows the unit until its next switch to walking or running.
    virtual void DecreaseSpeed(UnitId unitId) = 0;
    /// Multiplies the speed, whether the unit walks or runs, until `DivideSpeed` undoes it.
    virtual void ModifySpeed(UnitId unitId, float value) = 0;
    virtual void DivideSpeed(UnitId unitId, float value) = 0;
    /// Glides slowly through the points, heedless of walls.
    virtual void PlayTween(UnitId unitId, const std::vector<Vec3>& points) = 0;
};

class UnitNavigationService final : public IUnitNavigationService, public UnitSupportService {
public:
    using UnitSupportService::UnitSupportService;

    bool IsArrived(UnitId unitId) const override;
    Vec3 GetPosition(UnitId unitId) const override;
    bool IsSlowMotion(UnitId unitId) const override;
    void SetSlowMotion(UnitId unitId, bool value) override;
    void MoveTo(UnitId unitId, Vec3 direction) override;
    void StopMove(UnitId unitId) override;
    void SetPosition(UnitId unitId, Vec3 value) override;
    float GetSpeed(UnitId unitId) const override;
    void SwitchToWalkSpeed(UnitId unitId) override;
    void SwitchToRunSpeed(UnitId unitId) override;
    void DecreaseSpeed(UnitId unitId) override;
    void ModifySpeed(UnitId unitId, float value) override;
    void DivideSpeed(UnitId unitId, float value) override;
    void PlayTween(UnitId unitId, const std::vector<Vec3>& points) override;
};

}  // namespace Game
