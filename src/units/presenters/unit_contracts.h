#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/animation/humanoid_bone.h"
#include "engine/core/owner.h"
#include "engine/scene/asset.h"
#include "flow/audio/audio_type.h"
#include "units/attack/attack_info.h"
#include "units/core/unit_id.h"
#include "units/reactions/reaction_type.h"
#include "units/sight/field_of_view_service.h"
#include "units/skins/skin_type.h"

namespace Engine {
struct Sprite;
class Transform;
}  // namespace Engine

namespace Game {

class SkinView;

/// A live unit, as the unit services see it; the rest of the game knows only its id. Where the view
/// lacks the component for a request, nothing happens, unless said otherwise.
class IUnitPresenter : public Engine::Owner {
public:
    /// The height above the floor at which sight rays run.
    static constexpr float UNIT_CAST_OFFSET = 0.5f;

    virtual UnitId Id() const = 0;
    virtual const std::string& ConfigId() const = 0;
    virtual Engine::Asset<Engine::Sprite> GetIcon() const = 0;
    virtual void SetLayer(Engine::LayerId layer) = 0;
    /// Gives the view back to its pool. The presenter is of no use afterwards.
    virtual void Dispose() = 0;

    // Place and movement.
    virtual Vec3 GetPosition() const = 0;
    virtual void SetPosition(Vec3 value) = 0;
    virtual Quat GetRotation() const = 0;
    virtual void SetRotation(Quat value) = 0;
    virtual void RotateTo(Vec2 target) = 0;
    virtual bool IsArrived() const = 0;
    virtual float MoveSpeed() const = 0;
    virtual bool IsSlowMotion() const = 0;
    virtual void SetSlowMotion(bool value) = 0;
    virtual void MoveTo(Vec3 direction) = 0;
    virtual void StopMove() = 0;
    virtual void SwitchToWalkSpeed() = 0;
    virtual void SwitchToRunSpeed() = 0;
    virtual void DecreaseSpeed() = 0;
    virtual void ModifySpeed(float value) = 0;
    virtual void DivideSpeed(float value) = 0;
    virtual void PlayTween(const std::vector<Vec3>& points) = 0;

    // Skin. `GetBone` and `SwitchSkin` throw without a skin component.
    virtual Engine::Transform& GetBone(Engine::HumanoidBone bone) const = 0;
    virtual Engine::Transform& GetFollowTarget() const = 0;
    virtual bool TryInstallSkin(SkinType type, SkinView& skinView) = 0;
    virtual bool AnySkinSelected() const = 0;
    virtual void SwitchSkin(SkinType type) = 0;
    virtual SkinView* TryUninstallSkin(SkinType type) = 0;
    virtual void Freeze() = 0;
    virtual void Unfreeze() = 0;

    // Animation.
    virtual float GetEventTime(std::string_view eventName) const = 0;
    virtual float GetFloat(Engine::AnimatorId parameter) const = 0;
    virtual void PlayStanding() = 0;
    virtual void PlayIdle() = 0;
    virtual void PlayWalk() = 0;
    virtual void PlayRun(bool withRandomOffset) = 0;
    virtual void PlayAttack() = 0;
    virtual void PlayVictory() = 0;
    virtual void PlayLookAround() = 0;
    virtual void PlayRepair() = 0;
    virtual void PlayLose() = 0;
    virtual void PlayTakeScanner() = 0;
    virtual void PlayHideScanner() = 0;

    // What it shows over its head and leaves on the floor.
    virtual void SetName(const std::string& name) = 0;
    virtual void SetNameActive(bool isActive) = 0;
    virtual void AddKey() = 0;
    virtual void RemoveKey() = 0;
    virtual void ShowReaction(ReactionType type) = 0;
    virtual void SetFootprintColor(Rgba32 value) = 0;
    virtual float GetDistanceBetweenFootprintsSqr() const = 0;
    virtual void PlaceFootprint() = 0;
    virtual void ClearFootprints() = 0;

    // Sight. All of these throw without a field of view.
    virtual SensorResult SensorCast(Vec3 direction, const IDirectionFilter& filter) const = 0;
    /// `SensorCast(direction, filter).CanLookAround`, for less.
    virtual bool IsCornered(Vec3 direction, const IDirectionFilter& filter) const = 0;
    virtual bool InViewAngle(Vec3 target) const = 0;
    virtual float GetFOVDistance() const = 0;
    virtual float GetFOVHalfAngle() const = 0;
    virtual Engine::LayerMask GetFOVCastLayer() const = 0;

    // Sound.
    virtual void PlayFrozenSound(bool isFrozen) = 0;
    virtual void PlayReactionSound(ReactionType type) = 0;
    virtual void TryPlayStepSound(float ratio) = 0;
    virtual void SetWaterStepSound() = 0;
    virtual void SetGroundStepSound() = 0;
    virtual void PlaySound(AudioType type) = 0;
    virtual void StopSound() = 0;
};

/// What concerns the attack throws without an attack component.
class IHunterPresenter : public virtual IUnitPresenter {
public:
    /// A new draw every time.
    virtual int Damage() const = 0;
    virtual bool IsMelee() const = 0;
    virtual const AttackInfo& GetAttackInfo() const = 0;
    /// Seconds of rest after a blow.
    virtual float GetAttackSpeed() const = 0;
    virtual void PlayDealDamageSound() = 0;
    virtual void SwitchToRangeAttack() = 0;
    virtual void SwitchToMeleeAttack() = 0;
    virtual void RotateTongueTo(Vec3 target) = 0;
    virtual void RotateTongueBack() = 0;
};

class IVictimPresenter : public virtual IUnitPresenter {
public:
    /// Never below 0.
    virtual int Health() const = 0;
    virtual void ApplyDamage(int damage) = 0;
    virtual void PlayBodyFallSound() = 0;
    virtual void TryPlayBreathSound(float ratio) = 0;
    virtual void StopBreathSound() = 0;
    virtual void PlayTakeDamageSound(bool isFrozen) = 0;
    virtual void CreateBloodEffect() = 0;
    virtual void SetColliderActive(bool isActive) = 0;
};

}  // namespace Game
