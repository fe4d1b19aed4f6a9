// How the rest of the game reaches a unit's look. One service stands behind all three contracts.
#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "units/core/unit_id.h"
#include "units/skins/skin_type.h"

namespace Engine {
class Transform;
}

namespace Game {

class IUnitSkinService {
public:
    virtual ~IUnitSkinService() = default;

    /// False while the skin is loading, while nothing is shown, and for an unknown unit.
    virtual bool AnySkinSelected(UnitId unitId) const = 0;
    /// What cameras follow on the skin that is shown.
    virtual Engine::Transform& GetCameraFollow(UnitId unitId) const = 0;
    virtual void SwitchSkinType(UnitId unitId, SkinType type) = 0;
    virtual void SetScannerActive(UnitId unitId, bool isActive) = 0;

    Engine::Signal<UnitId, SkinType> OnUnitSkinChanged;
};

/// Works on the skin that is shown, and does nothing if that cannot fall.
class IUnitRagdollService {
public:
    virtual ~IUnitRagdollService() = default;

    virtual void Enable(UnitId unitId) = 0;
    /// `force` is a change of the chest's velocity.
    virtual void Push(UnitId unitId, Vec3 force) = 0;
    virtual void Disable(UnitId unitId) = 0;
};

/// Works on the skin that is shown, and does nothing if that has no outline.
class IUnitOutlineService {
public:
    virtual ~IUnitOutlineService() = default;

    virtual void EnableOutline(UnitId unitId) = 0;
    virtual void DisableOutline(UnitId unitId) = 0;
};

}  // namespace Game
