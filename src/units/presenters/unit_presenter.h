/*
 * Forms the common base of hunter and victim presenters, which supply the view through CreateView
 * and reach its components through the protected helpers. The order of use is construction,
 * Initialize, requests, then Dispose. IUnitPresenter is inherited virtually, so a subclass can add
 * an interface built on it and still have a single set of these overrides.
 */
#pragma once

#include <list>
#include <optional>

#include "units/footprints/footprint_controller.h"
#include "units/presenters/unit_contracts.h"
#include "units/sounds/step_sound_controller.h"
#include "units/views/unit_view.h"

namespace Game {

class AudioController;
class IAnimationCommand;
class UnitConfig;
struct FieldOfViewComponent;

/// Has a pooled view for as long as its unit lives, and hands each request to a component of it.
class UnitPresenter : public virtual IUnitPresenter {
public:
    // The config, the pool, the sight service and the audio controller are kept as references, so
    // they must outlive the presenter.
    UnitPresenter(UnitId id, const UnitConfig& config, IGameObjectPoolsService& poolsService,
                  IFieldOfViewService& fieldOfViewService, AudioController& audioController);

    /// Takes the view from its pool.
    void Initialize();

    UnitId Id() const override { return _id; }
    const std::string& ConfigId() const override;
    Engine::Asset<Engine::Sprite> GetIcon() const override;
    void SetLayer(Engine::LayerId layer) override;
    void Dispose() override;

    Vec3 GetPosition() const override;
    void SetPosition(Vec3 value) override;
    Quat GetRotation() const override;
    void SetRotation(Quat value) override;
    void RotateTo(Vec2 target) override;
    bool IsArrived() const override;
    float MoveSpeed() const override;
    // A flag kept for callers; this class does not slow its own movement or animation by it.
    bool IsSlowMotion() const override { return _isSlowMotion; }
    void SetSlowMotion(bool value) override { _isSlowMotion = value; }
    void MoveTo(Vec3 direction) override;
    void StopMove() override;
    void SwitchToWalkSpeed() override;
    void SwitchToRunSpeed() override;
    void DecreaseSpeed() override;
    void ModifySpeed(float value) override;
    void DivideSpeed(float value) override;
    void PlayTween(const std::vector<Vec3>& points) override;

    Engine::Transform& GetBone(Engine::HumanoidBone bone) const override;
    Engine::Transform& GetFollowTarget() const override;
    bool TryInstallSkin(SkinType type, SkinView& skinView) override;
    bool AnySkinSelected() const override;
    void SwitchSkin(SkinType type) override;
    SkinView* TryUninstallSkin(SkinType type) override;
    void Freeze() override;
    void Unfreeze() override;

    float GetEventTime(std::string_view eventName) const override;
    float GetFloat(Engine::AnimatorId parameter) const override;
    void PlayStanding() override;
    void PlayIdle() override;
    void PlayWalk() override;
    void PlayRun(bool withRandomOffset) override;
    void PlayAttack() override;
    void PlayVictory() override;
    void PlayLookAround() override;
    void PlayRepair() override;
    void PlayLose() override;
    void PlayTakeScanner() override;
    void PlayHideScanner() override;

    void SetName(const std::string& name) override;
    void SetNameActive(bool isActive) override;
    void AddKey() override;
    void RemoveKey() override;
    void ShowReaction(ReactionType type) override;
    // Stored even if the view has no footprint component; PlaceFootprint hands the value to each
    // new print.
    void SetFootprintColor(Rgba32 value) override { _footprintColor = value; }
    float GetDistanceBetweenFootprintsSqr() const override;
    void PlaceFootprint() override;
    void ClearFootprints() override;

    SensorResult SensorCast(Vec3 direction, const IDirectionFilter& filter) const override;
    bool IsCornered(Vec3 direction, const IDirectionFilter& filter) const override;
    bool InViewAngle(Vec3 target) const override;
    float GetFOVDistance() const override;
    float GetFOVHalfAngle() const override;
    Engine::LayerMask GetFOVCastLayer() const override;

    void PlayFrozenSound(bool isFrozen) override;
    void PlayReactionSound(ReactionType type) override;
    void TryPlayStepSound(float ratio) override;
    void SetWaterStepSound() override;
    void SetGroundStepSound() override;
    void PlaySound(AudioType type) override;
    void StopSound() override;

protected:
    const UnitConfig& Config() const { return _config; }
    /// Throws once the presenter has been disposed.
    UnitView& View() const { return *_view; }
    /// Null, and logged, if the audio settings lack that type.
    const AudioSourceUnit* GetSound(AudioType type) const;

    // Returns null if the view has no such component, so callers test the result. It throws when
    // there is no view at all: null means a missing component, not a missing view.
    template <class T>
    T* Find() const {
        return View().TryGetUnitComponent<T>();
    }

private:
    // SetGait turns the value into two animator flags.
    enum class Gait { Idle, Walk, Run };

    // Called from Initialize. The subclass chooses the view type, and Dispose later releases the
    // same object to the same service, so the view has to come from the pool passed in.
    virtual UnitView& CreateView(IGameObjectPoolsService& poolsService) = 0;
    void PlayAnimation(const IAnimationCommand& command);
    void SetGait(Gait gait);
    void SetScanning(bool isScanning);
    bool IsRunning() const;
    const FieldOfViewComponent& GetFieldOfView() const;
    SensorRequest SensorAlong(Vec3 direction, const IDirectionFilter& filter) const;
    void FootprintRemovedHandler(FootprintController& footprint);

    UnitId _id;
    const UnitConfig& _config;
    IGameObjectPoolsService& _poolsService;
    IFieldOfViewService& _fieldOfViewService;
    AudioController& _audioController;
    // Filled by Initialize and emptied by Dispose; null outside that span.
    Engine::Handle<UnitView> _view;
    // Made in Initialize and not in the constructor, as it needs the sound types named by the
    // view's sound component.
    std::optional<StepSoundController> _stepSoundController;
    std::list<FootprintController> _footprints;  ///< Oldest first.
    // Taken from the view's footprint component during Initialize, if there is one;
    // SetFootprintColor replaces it after that.
    Rgba32 _footprintColor;
    bool _isSlowMotion = false;
};

}  // namespace Game
