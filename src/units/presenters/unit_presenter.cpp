/*
 * Drives a live unit through the components found on its view. Requests look their component up
 * afresh; where it is missing they do nothing, fall back to the plain transform or return a
 * neutral value such as 0, but bones, skin switching and sight throw. Initialize must run before
 * the view is used, and Dispose ends that period. Footprints and the step sound controller are
 * kept here and not on the view.
 */
#include "units/presenters/unit_presenter.h"

#include <limits>
#include <stdexcept>

#include "engine/core/fixed_step.h"
#include "engine/core/random.h"
#include "engine/scene/tweens.h"
#include "flow/audio/audio_controller.h"
#include "foundation/animation/animator_commands.h"
#include "foundation/constants/animator_hash.h"
#include "foundation/pools/game_object_pools_service.h"
#include "units/configs/unit_config.h"
#include "units/movement/rotation_controller.h"
#include "units/movement/unit_navigation_component.h"
#include "units/skins/unit_skin_component.h"
#include "units/views/field_of_view_component.h"
#include "units/views/unit_footprint_component.h"
#include "units/views/unit_name_component.h"
#include "units/views/unit_reaction_component.h"
#include "units/views/unit_sound_components.h"

namespace Game {
namespace {

constexpr float PATH_MOVE_DURATION = 0.4f;  ///< A speed: metres a second.

}  // namespace

UnitPresenter::UnitPresenter(UnitId id, const UnitConfig& config,
                             IGameObjectPoolsService& poolsService,
                             IFieldOfViewService& fieldOfViewService,
                             AudioController& audioController)
    : _id(id),
      _config(config),
      _poolsService(poolsService),
      _fieldOfViewService(fieldOfViewService),
      _audioController(audioController) {}

void UnitPresenter::Initialize() {
    // Has to come first, because the lookups below go through the view. It is not done in the
    // constructor, where a virtual call could not reach the override of a derived class.
    _view = CreateView(_poolsService);
    _view->Initialize(_id, _config.Layer);
    // Without a sound component the optional stays empty and the step methods return early. Each
    // pair is in walk, run order, with ground sounds first and water sounds second.
    if (const auto* sound = Find<UnitSoundComponent>()) {
        _stepSoundController = StepSoundController(
            {GetSound(sound->WalkStepSound), GetSound(sound->RunStepSound)},
            {GetSound(sound->WalkWaterStepSound), GetSound(sound->RunWaterStepSound)});
    }
    // The component's colour replaces whatever SetFootprintColor stored earlier, so a custom
    // colour has to be set after Initialize.
    if (const auto* footprint = Find<UnitFootprintComponent>()) {
        _footprintColor = footprint->FootprintColor;
    }
    // Gives the navigation a known speed, whatever a previous user of the pooled view left in it.
    SwitchToWalkSpeed();
}

// Empties the handle before the object goes back to the pool, so a second call finds null and
// releases nothing. From then on GetPosition and GetRotation answer with defaults, while requests
// that need the view throw.
void UnitPresenter::Dispose() {
    EndLifetime();
    ClearFootprints();
    if (const Engine::Handle<UnitView> view = std::exchange(_view, nullptr)) {
        _poolsService.Release(view->GetObject());
    }
}

const std::string& UnitPresenter::ConfigId() const {
    return _config.Id();
}

Engine::Asset<Engine::Sprite> UnitPresenter::GetIcon() const {
    return _config.Icon;
}

void UnitPresenter::SetLayer(Engine::LayerId layer) {
    View().GetObject().SetLayer(layer);
}

// Place and movement.

Vec3 UnitPresenter::GetPosition() const {
    return _view ? _view->GetTransform().Position() : Vec3::Zero;
}

void UnitPresenter::SetPosition(Vec3 value) {
    if (auto* navigation = Find<UnitNavigationComponent>()) {
        navigation->SetPosition(value);
    } else {
        View().GetTransform().SetPosition(value);
    }
}

Quat UnitPresenter::GetRotation() const {
    return _view ? _view->GetTransform().Rotation() : Quat::Identity;
}

void UnitPresenter::SetRotation(Quat value) {
    if (auto* navigation = Find<UnitNavigationComponent>()) {
        navigation->SetRotation(value);
    } else {
        View().GetTransform().SetRotation(value);
    }
}

// Turns the body by target.x and the head by target.y. The delta is the share of RotationSpeed for
// one fixed step: a speed of 200 and a step of 0.02 give 4. Calling this more or less often than
// once per fixed step changes the turning rate.
void UnitPresenter::RotateTo(Vec2 target) {
    const UnitStatConfig& stats = *_config.StatConfig;
    const float delta = stats.RotationSpeed * Engine::FixedStep::Get().Length();
    Engine::Transform& body = View().GetTransform();
    RotationController::RotateBody(body, target.x, delta);

    // While no skin is shown, cameras follow a part of the body, which must stay upright.
    const auto* skin = Find<UnitSkinComponent>();
    Engine::Transform& head = GetFollowTarget();
    // The head must be a transform apart from the body, or the vertical turn would tilt the whole
    // unit. A view without a skin component passes as well, and then its camera root is what
    // turns.
    if (&head != &body && (!skin || skin->SelectedView())) {
        RotationController::RotateHead(head, stats.UpRotateThreshold, target.y, delta);
    }
}

bool UnitPresenter::IsArrived() const {
    const auto* navigation = Find<UnitNavigationComponent>();
    return navigation && navigation->IsArrived();
}

float UnitPresenter::MoveSpeed() const {
    const auto* navigation = Find<UnitNavigationComponent>();
    return navigation ? navigation->Speed() : 0.0f;
}

void UnitPresenter::MoveTo(Vec3 direction) {
    if (auto* navigation = Find<UnitNavigationComponent>()) {
        navigation->MoveTo(direction);
    }
}

void UnitPresenter::StopMove() {
    if (auto* navigation = Find<UnitNavigationComponent>()) {
        navigation->StopMove();
    }
}

void UnitPresenter::SwitchToWalkSpeed() {
    if (auto* navigation = Find<UnitNavigationComponent>()) {
        navigation->SetSpeed(_config.StatConfig->WalkSpeed);
    }
}

void UnitPresenter::SwitchToRunSpeed() {
    if (auto* navigation = Find<UnitNavigationComponent>()) {
        navigation->SetSpeed(_config.StatConfig->RunSpeed);
    }
}

void UnitPresenter::DecreaseSpeed() {
    if (auto* navigation = Find<UnitNavigationComponent>()) {
        navigation->DecreaseSpeed();
    }
}

void UnitPresenter::ModifySpeed(float value) {
    if (auto* navigation = Find<UnitNavigationComponent>()) {
        navigation->ModifySpeed(value);
    }
}

void UnitPresenter::DivideSpeed(float value) {
    if (auto* navigation = Find<UnitNavigationComponent>()) {
        navigation->DivideSpeed(value);
    }
}

// Moves the view along the points at constant speed, writing the transform and not going through
// navigation. From (0, 0, 0), the points (2, 0, 0) and (2, 0, 1) make legs of 2 m and 1 m, which
// take 5 s and 2.5 s.
void UnitPresenter::PlayTween(const std::vector<Vec3>& points) {
    Engine::Sequence path(*this);  // The view's next unit must not inherit it.
    Vec3 from = GetPosition();
    for (const Vec3 point : points) {
        const float duration = Engine::Distance(from, point) / PATH_MOVE_DURATION;
        path.Append(Engine::Tweens::Move(View().GetTransform(), point, duration)
                        .SetEase(Engine::Ease::Linear));
        from = point;
    }
}

// Skin.

Engine::Transform& UnitPresenter::GetBone(Engine::HumanoidBone bone) const {
    const auto* skin = Find<UnitSkinComponent>();
    if (!skin) {
        throw std::runtime_error("UnitSkinComponent component not found");
    }
    Engine::Transform* joint = skin->GetBone(bone);
    if (!joint) {
        throw std::runtime_error(Engine::Format("Bone [{0}] not found", bone));
    }
    return *joint;
}

Engine::Transform& UnitPresenter::GetFollowTarget() const {
    const auto* skin = Find<UnitSkinComponent>();
    return skin ? skin->CameraFollow() : View().CameraRoot();
}

bool UnitPresenter::TryInstallSkin(SkinType type, SkinView& skinView) {
    auto* skin = Find<UnitSkinComponent>();
    if (skin) {
        skin->InstallSkinView(type, skinView);
    }
    // Tells whether a skin component was there to take the skin, not how the installation went.
    return skin != nullptr;
}

bool UnitPresenter::AnySkinSelected() const {
    const auto* skin = Find<UnitSkinComponent>();
    return skin && skin->SelectedSkinType() != SkinType::None;
}

void UnitPresenter::SwitchSkin(SkinType type) {
    auto* skin = Find<UnitSkinComponent>();
    if (!skin) {
        throw std::runtime_error("Skin component not found");
    }
    skin->SwitchSkin(type);
}

SkinView* UnitPresenter::TryUninstallSkin(SkinType type) {
    auto* skin = Find<UnitSkinComponent>();
    return skin ? skin->UninstallSkinView(type) : nullptr;
}

void UnitPresenter::Freeze() {
    if (auto* skin = Find<UnitSkinComponent>()) {
        skin->Freeze();
    }
}

void UnitPresenter::Unfreeze() {
    if (auto* skin = Find<UnitSkinComponent>()) {
        skin->Unfreeze();
    }
}

// Animation.

float UnitPresenter::GetEventTime(std::string_view eventName) const {
    const auto* skin = Find<UnitSkinComponent>();
    // A missing skin component also gives 0, so a caller cannot tell it from an event at the very
    // start.
    return skin ? skin->GetEventTime(eventName) : 0.0f;
}

float UnitPresenter::GetFloat(Engine::AnimatorId parameter) const {
    const auto* skin = Find<UnitSkinComponent>();
    return skin ? skin->GetFloat(parameter) : 0.0f;
}

void UnitPresenter::PlayStanding() {
    PlayAnimation(PlayAnimationCommand(AnimatorHash::Standing));
}

void UnitPresenter::PlayIdle() {
    SetGait(Gait::Idle);
}

void UnitPresenter::PlayWalk() {
    SetGait(Gait::Walk);
}

void UnitPresenter::PlayRun(bool withRandomOffset) {
    if (withRandomOffset) {
        // Sent before the gait flags, so the new offset is in place when IsRunning turns on.
        PlayAnimation(SetFloatAnimatorCommand(AnimatorHash::Offset, Engine::Random::Value()));
    }
    SetGait(Gait::Run);
}

void UnitPresenter::PlayAttack() {
    PlayAnimation(SetTriggerAnimationCommand(AnimatorHash::Attack));
}

void UnitPresenter::PlayVictory() {
    PlayAnimation(SetTriggerAnimationCommand(AnimatorHash::Victory));
}

void UnitPresenter::PlayLookAround() {
    PlayIdle();
    PlayAnimation(SetTriggerAnimationCommand(AnimatorHash::LookAround));
}

void UnitPresenter::PlayRepair() {
    PlayAnimation(SetTriggerAnimationCommand(AnimatorHash::StartRepair));
}

void UnitPresenter::PlayLose() {
    PlayAnimation(SetTriggerAnimationCommand(AnimatorHash::Lose));
}

void UnitPresenter::PlayTakeScanner() {
    SetScanning(true);
}

void UnitPresenter::PlayHideScanner() {
    SetScanning(false);
}

void UnitPresenter::PlayAnimation(const IAnimationCommand& command) {
    if (auto* skin = Find<UnitSkinComponent>()) {
        skin->PlayAnimation(command);
    }
}

// Writes both flags each time, so running and walking are not on together. Idle has no flag of its
// own: it is the case where both are false.
void UnitPresenter::SetGait(Gait gait) {
    PlayAnimation(CompositeAnimatorCommand(
        SetBoolAnimationCommand(AnimatorHash::IsRunning, gait == Gait::Run),
        SetBoolAnimationCommand(AnimatorHash::IsWalking, gait == Gait::Walk)));
}

void UnitPresenter::SetScanning(bool isScanning) {
    auto* skin = Find<UnitSkinComponent>();
    if (!skin || !skin->UseScanner()) {
        return;
    }
    // The trigger marks the change and the two flags hold the lasting state. All three follow the
    // same isScanning, so they agree with each other and with the scanner's visibility set
    // afterwards.
    skin->PlayAnimation(
        CompositeAnimatorCommand(SetTriggerAnimationCommand(isScanning ? AnimatorHash::TakeScanner
                                                                       : AnimatorHash::HideScanner),
                                 SetBoolAnimationCommand(AnimatorHash::IsScanning, isScanning),
                                 SetBoolAnimationCommand(AnimatorHash::HasScanner, isScanning)));
    skin->SetScannerActive(isScanning);
}

// Name, reactions and footprints.

void UnitPresenter::SetName(const std::string& name) {
    if (auto* plate = Find<UnitNameComponent>()) {
        plate->SetNameValue(name);
    }
}

void UnitPresenter::SetNameActive(bool isActive) {
    if (auto* plate = Find<UnitNameComponent>()) {
        plate->SetActive(isActive);
    }
}

void UnitPresenter::AddKey() {
    if (auto* plate = Find<UnitNameComponent>()) {
        plate->ShowKeyIcon();
    }
}

void UnitPresenter::RemoveKey() {
    if (auto* plate = Find<UnitNameComponent>()) {
        plate->HideKeyIcon();
    }
}

void UnitPresenter::ShowReaction(ReactionType type) {
    if (auto* reaction = Find<UnitReactionComponent>()) {
        reaction->ShowReaction(type);
    }
}

float UnitPresenter::GetDistanceBetweenFootprintsSqr() const {
    const auto* footprint = Find<UnitFootprintComponent>();
    return footprint ? footprint->DistanceBetweenFootprints * footprint->DistanceBetweenFootprints
                     : std::numeric_limits<float>::max();
}

void UnitPresenter::PlaceFootprint() {
    if (const auto* component = Find<UnitFootprintComponent>()) {
        // A list keeps its elements in place when others come or go, which matters because
        // FootprintRemovedHandler recognises a print by its address. A vector could move them on
        // growth.
        FootprintController& footprint = _footprints.emplace_back(
            _poolsService, *component->FootprintPoolConfig, _footprintColor);
        // Subscribed before Initialize, so a removal announced as early as that call still reaches
        // the handler.
        footprint.OnRemoved.Subscribe(this, &UnitPresenter::FootprintRemovedHandler);
        footprint.Initialize(View().GetTransform());
    }
}

void UnitPresenter::ClearFootprints() {
    // The member list is emptied first and the loop walks the list taken out of it, so a removal
    // handler that ran meanwhile would not disturb the loop. The prints are destroyed once it
    // ends.
    for (FootprintController& footprint : std::exchange(_footprints, {})) {
        footprint.Dispose();
    }
}

void UnitPresenter::FootprintRemovedHandler(FootprintController& footprint) {
    footprint.Dispose();
    _footprints.remove_if([faded = &footprint](const auto& other) { return &other == faded; });
}

// Sight.

SensorResult UnitPresenter::SensorCast(Vec3 direction, const IDirectionFilter& filter) const {
    return _fieldOfViewService.Cast(SensorAlong(direction, filter));
}

bool UnitPresenter::IsCornered(Vec3 direction, const IDirectionFilter& filter) const {
    return _fieldOfViewService.IsCornered(SensorAlong(direction, filter));
}

// Both sensor queries build their request here, so they look from the same point with the same
// settings. The unit's height is replaced, not raised: from (3, 2, 7) the rays start at (3, 0.5,
// 7).
SensorRequest UnitPresenter::SensorAlong(Vec3 direction, const IDirectionFilter& filter) const {
    const FieldOfViewComponent& sight = GetFieldOfView();
    return {.From = GetPosition().WithY(UNIT_CAST_OFFSET),
            .Direction = direction,
            .Angle = sight.Angle,
            .CastCount = sight.CastCount,
            .Distance = sight.Distance,
            .MinDistanceToRotate = sight.MinDistanceToRotate,
            .CastLayer = sight.CastLayer,
            .Filter = filter};
}

bool UnitPresenter::InViewAngle(Vec3 target) const {
    return _fieldOfViewService.IsInViewAngle({.Source = GetPosition(),
                                              .SourceForward = GetRotation() * Vec3::Forward,
                                              .Target = target,
                                              .Angle = GetFieldOfView().Angle});
}

float UnitPresenter::GetFOVDistance() const {
    return GetFieldOfView().Distance;
}

float UnitPresenter::GetFOVHalfAngle() const {
    return GetFieldOfView().Angle * 0.5f;
}

Engine::LayerMask UnitPresenter::GetFOVCastLayer() const {
    return GetFieldOfView().CastLayer;
}

const FieldOfViewComponent& UnitPresenter::GetFieldOfView() const {
    const auto* sight = Find<FieldOfViewComponent>();
    if (!sight) {
        throw std::runtime_error("Field of view component not found");
    }
    return *sight;
}

// Sound.

void UnitPresenter::PlayFrozenSound(bool isFrozen) {
    auto* sound = Find<UnitSoundComponent>();
    if (!sound) {
        return;
    }
    if (isFrozen) {
        sound->PlayFrozenSound();
    } else {
        sound->StopFrozenSound();
    }
}

void UnitPresenter::PlayReactionSound(ReactionType type) {
    auto* sound = Find<UnitSoundComponent>();
    // The map may lack a reaction, and at() throws for a missing key, so the key is tested first;
    // such a reaction stays silent.
    if (!sound || !sound->ReactionSoundMap.contains(type)) {
        return;
    }
    if (const AudioSourceUnit* setting = GetSound(sound->ReactionSoundMap.at(type))) {
        sound->PlayReactionSound(setting->RandomClip(), setting->Volume);
    }
}

void UnitPresenter::TryPlayStepSound(float ratio) {
    if (!_stepSoundController) {
        return;
    }
    const bool isRun = IsRunning();
    if (auto clip = _stepSoundController->TryGetStepClip(ratio, isRun)) {
        // Goes through the audio controller and not the view's default source, so a step does not
        // replace the clip set by PlaySound.
        _audioController.PlayOneShotByPool(std::move(clip),
                                           _stepSoundController->GetStepVolume(isRun));
    }
}

void UnitPresenter::SetWaterStepSound() {
    if (_stepSoundController) {
        _stepSoundController->SwitchStepToWaterSound();
    }
}

void UnitPresenter::SetGroundStepSound() {
    if (_stepSoundController) {
        _stepSoundController->SwitchStepToGroundSound();
    }
}

void UnitPresenter::PlaySound(AudioType type) {
    Engine::AudioSource* source = View().DefaultSource();
    const AudioSourceUnit* setting = GetSound(type);
    if (source && setting) {
        source->SetClip(setting->RandomClip());
        source->Play();
    }
}

void UnitPresenter::StopSound() {
    if (Engine::AudioSource* source = View().DefaultSource()) {
        source->Stop();
    }
}

const AudioSourceUnit* UnitPresenter::GetSound(AudioType type) const {
    return _audioController.GetSettingUnit(type);
}

// Judged by speed, not by the gait last animated. With a walk speed of 2 and a run speed of 4,
// moving at 2 counts as walking and at 2.5 as running. If the config gives both the same value,
// speed cannot tell them apart, and a unit with navigation counts as running even at rest.
bool UnitPresenter::IsRunning() const {
    const UnitStatConfig& stats = *_config.StatConfig;
    const auto* navigation = Find<UnitNavigationComponent>();
    return navigation && (navigation->Speed() > stats.WalkSpeed ||
                          Engine::Approximately(stats.WalkSpeed, stats.RunSpeed));
}

}  // namespace Game
