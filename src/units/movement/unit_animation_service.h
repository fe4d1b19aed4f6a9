#pragma once

#include <string_view>

#include "engine/animation/animator_id.h"
#include "engine/animation/humanoid_bone.h"
#include "units/core/unit_support_service.h"

namespace Engine {
class Transform;
}

namespace Game {

/// Animates the skin that a unit shows. An unknown unit throws.
class IUnitAnimationService {
public:
    virtual ~IUnitAnimationService() = default;

    virtual void PlayStanding(UnitId unitId) = 0;
    virtual void PlayIdle(UnitId unitId) = 0;
    virtual void PlayWalk(UnitId unitId) = 0;
    /// A random offset keeps a crowd from running in step.
    virtual void PlayRun(UnitId unitId, bool withRandomOffset) = 0;
    virtual void PlayAttack(UnitId unitId) = 0;
    virtual void PlayVictory(UnitId unitId) = 0;
    virtual void PlayLookAround(UnitId unitId) = 0;
    virtual void PlayRepair(UnitId unitId) = 0;
    /// While no skin is shown, the bone of the one shown last.
    virtual Engine::Transform& GetBone(UnitId unitId, Engine::HumanoidBone bone) const = 0;
    virtual void PlayLose(UnitId unitId) = 0;
    virtual void PlayTakeScanner(UnitId unitId) = 0;
    virtual void PlayHideScanner(UnitId unitId) = 0;
    /// Seconds into its clip; 0 without a skin.
    virtual float GetEventTime(UnitId unitId, std::string_view eventName) const = 0;
    /// An animator parameter; 0 without a skin.
    virtual float GetFloat(UnitId unitId, Engine::AnimatorId parameter) const = 0;
};

class UnitAnimationService final : public IUnitAnimationService, public UnitSupportService {
public:
    using UnitSupportService::UnitSupportService;

    void PlayStanding(UnitId unitId) override;
    void PlayIdle(UnitId unitId) override;
    void PlayWalk(UnitId unitId) override;
    void PlayRun(UnitId unitId, bool withRandomOffset) override;
    void PlayAttack(UnitId unitId) override;
    void PlayVictory(UnitId unitId) override;
    void PlayLookAround(UnitId unitId) override;
    void PlayRepair(UnitId unitId) override;
    Engine::Transform& GetBone(UnitId unitId, Engine::HumanoidBone bone) const override;
    void PlayLose(UnitId unitId) override;
    void PlayTakeScanner(UnitId unitId) override;
    void PlayHideScanner(UnitId unitId) override;
    float GetEventTime(UnitId unitId, std::string_view eventName) const override;
    float GetFloat(UnitId unitId, Engine::AnimatorId parameter) const override;
};

}  // namespace Game
