/*
 * Turns time spent looking into repair progress, and lets it drain when the gaze strays. The
 * caller ticks `TryStartRepair` until it returns true and `RepairProcessing` from then on;
 * `InterruptRepair` puts both timers back to zero. Each processing tick reports through
 * `OnProgressChanged` and then the `Process` hook, and a full timer calls the virtual `Finish`.
 * Whether the player is present, and that ticking stops after the finish, is up to the caller.
 */
#include "gameplay/repair/repair_item.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/outline.h"
#include "flow/audio/audio_controller.h"
#include "foundation/constants/animator_hash.h"
#include "gameplay/feedback/effect.h"
#include "gameplay/repair/repair_item_config.h"
#include "units/views/unit_view.h"

namespace Game {

void RepairItem::OnTriggerEnter(Engine::Collider& other) {
    if (const UnitView* unit = other.GetComponent<UnitView>()) {
        OnUnitTriggerEntered(unit->Id());
    }
}

void RepairItem::OnTriggerExit(Engine::Collider& other) {
    if (const UnitView* unit = other.GetComponent<UnitView>()) {
        OnUnitTriggerExited(unit->Id());
    }
}

Vec3 RepairItem::Position() const {
    return Config().Position();
}

Vec3 RepairItem::UiPoint() const {
    return Config().uiPoint->Position();
}

float RepairItem::Progression() const {
    // Can pass 1 on the last tick: with a duration of 0.7 and ticks of 0.25, the third gives 0.75
    // / 0.7, about 1.07.
    return _timeToActivate / Config().activationDuration;
}

bool RepairItem::TryStartRepair(float deltaTime) {
    // The delay runs whether or not the player is looking. With 0.1 and ticks of 0.04, three calls
    // only add time, and the fourth is the first to check the gaze.
    if (_timeToStart < Config().startDelay) {
        _timeToStart += deltaTime;
        return false;
    }
    if (!InViewAngle()) {
        return false;
    }
    PlaySound();
    return true;
}

void RepairItem::RepairProcessing(float deltaTime) {
    if (InViewAngle()) {
        TryProcess(deltaTime);
    } else {
        ProcessBack(deltaTime);
    }
}

void RepairItem::TrySetMasterAudioGroup(Engine::Asset<Engine::AudioMixerGroup> group) {
    for (Engine::AudioSource* source : GetComponentsInChildren<Engine::AudioSource>()) {
        source->SetOutputGroup(group);
    }
}

void RepairItem::InterruptRepair() {
    // Remembered before the reset, so that `Process` is told to go back to 0 only if there was
    // something to undo. `OnProgressChanged` is not raised here.
    const bool hadProgress = _timeToActivate > 0.0f;
    _timeToStart = 0.0f;
    _timeToActivate = 0.0f;
    if (hadProgress) {
        Process(0.0f);
    }
}

void RepairItem::TryProcess(float deltaTime) {
    // This path never advances the start timer, so processing without a completed `TryStartRepair`
    // adds nothing.
    if (_timeToStart < Config().startDelay) {
        return;
    }
    _timeToActivate += deltaTime;
    // A listener may interrupt the repair here. The timer is read afresh below, so `Process` then
    // gets 0 and `Finish` is not called.
    OnProgressChanged({Progression(), true});
    Process(Progression());
    if (_timeToActivate >= Config().activationDuration) {
        Finish();
    }
}

void RepairItem::ProcessBack(float deltaTime) {
    // Scaling by the duration makes a full repair drain in one second, however long it took: at
    // 0.7 and ticks of 0.02, each takes away 0.014, which is 50 ticks.
    _timeToActivate =
        Engine::MoveTowards(_timeToActivate, 0.0f, Config().activationDuration * deltaTime);
    OnProgressChanged({Progression(), false});
    Process(Progression());
}

void RepairItem::Finish() {
    // Comes before the signal, so that listeners already find the item unavailable and without its
    // outlines.
    Disable();
    if (const auto& flourish = Config().flourish) {
        flourish->SetActive(true);
    }
    OnRepairFinished();
}

bool RepairItem::InViewAngle() const {
    // Trigger colliders count as hits too, so an item can be looked at through a trigger volume of
    // its own.
    const auto hit = CastGaze(Engine::TriggerInteraction::Collide);
    return hit && hit->collider->GetComponentInParent<RepairItem>();
}

std::optional<Engine::RaycastHit> RepairItem::CastGaze(Engine::TriggerInteraction triggers) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // No main camera counts as not looking: a repair cannot start, and one under way drains.
    if (!camera) {
        return std::nullopt;
    }
    return Engine::Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f}), GAZE_DISTANCE,
                                    Config().activationCheckLayers, triggers);
}

const RepairItemConfig& RepairItem::Config() const {
    // Looked up on first use and kept, as it is needed on every tick. The member is mutable
    // because the const getters come through here.
    if (!_config) {
        _config = GetComponent<RepairItemConfig>();
    }
    if (!_config) {
        throw std::runtime_error("RepairItemConfig not found on item " + GetObject().Name());
    }
    return *_config;
}

void RepairItem::SetTask(bool isTask) {
    _availableForPlayer = isTask;
    for (Engine::Outline* outline : GetComponentsInChildren<Engine::Outline>()) {
        outline->SetEnabled(isTask);
    }
}

void RepairItem::PlayOwnSource(float delay) const {
    if (Engine::AudioSource* source = GetComponentInChildren<Engine::AudioSource>()) {
        source->PlayDelayed(delay);
    }
}

void RepairItem::TriggerUse() const {
    Own<Engine::Animator>().SetTrigger(AnimatorHash::Use);
}

void RepairItem::ShowOwnEffect() const {
    Own<Effect>().Show();
}

void RepairItem::HideOwnEffect() const {
    Own<Effect>().Hide();
}

void RepairItem::Prepare(Engine::AudioSource& source, AudioType type) {
    // Without a controller the source is left as it is, and `Play` still sets the loop and plays
    // its present clip.
    if (const AudioController* audio = AudioController::Instance()) {
        audio->Prepare(source, type);
    }
}

void RepairItem::Play(Engine::AudioSource& source, AudioType type, bool loop) {
    Prepare(source, type);
    source.SetLoop(loop);
    source.Play();
}

Vec3 RepairItem::CameraPosition() {
    return Engine::Handle(Engine::Camera::Main())->GetTransform().Position();
}

void RepairItem::ThrowMissing(Engine::Type type) const {
    throw std::runtime_error(type.Name() + " not found under item " + GetObject().Name());
}

}  // namespace Game
