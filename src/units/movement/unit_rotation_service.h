#pragma once

#include "engine/core/math.h"
#include "units/core/unit_support_service.h"

namespace Game {

/// Turns units. An unknown unit throws.
class IUnitRotationService {
public:
    virtual ~IUnitRotationService() = default;

    virtual Quat GetRotation(UnitId unitId) const = 0;
    /// Look input in degrees: x turns the body right, y raises the head.
    virtual void RotateTo(UnitId unitId, Vec2 eulerTarget) = 0;
    virtual void SetRotation(UnitId unitId, Quat value) = 0;
};

class UnitRotationService final : public IUnitRotationService, public UnitSupportService {
public:
    using UnitSupportService::UnitSupportService;

    Quat GetRotation(UnitId unitId) const override;
    void RotateTo(UnitId unitId, Vec2 eulerTarget) override;
    void SetRotation(UnitId unitId, Quat value) override;
};

}  // namespace Game
