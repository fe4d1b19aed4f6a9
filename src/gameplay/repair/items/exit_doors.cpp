/*
 * Opens exit doors when the player enters their trigger with the key, and lets the player through
 * by switching off colliders. The base class checks who may pass and remembers that the door is
 * open; the subclasses clear the doorway, one by turning the door and one through an animation.
 * Closing moves the door back but leaves both the open state and the colliders as they are.
 */
#include "gameplay/repair/items/exit_doors.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tweens.h"
#include "flow/audio/audio_type.h"
#include "foundation/constants/animator_hash.h"
#include "gameplay/player_contact.h"
#include "units/status/unit_key_service.h"

namespace Game {

void ExitDoorItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("audioSource", _audioSource);
}

void ExitDoorItem::Construct(IPlayerService& playerService, IUnitKeyService& keyService) {
    _playerService = &playerService;
    _keyService = &keyService;
}

void ExitDoorItem::Awake() {
    // Open calls Play() without naming a sound, so the source must be prepared here.
    Prepare(*_audioSource, AudioType::DoorOpen);
}

void ExitDoorItem::OnTriggerEnter(Engine::Collider& other) {
    if (BelongsToPlayer(other, *_playerService) &&
        (AdmitsHunter() || !_playerService->IsHunter()) &&
        _keyService->HasKey(_playerService->PlayerId())) {
        Open();
    }
}

void ExitDoorItem::Open() {
    if (!_isOpen) {
        _audioSource->Play();
    }
    _isOpen = true;
    // Runs on repeated calls too, so a door that was closed for show opens again, without the
    // sound.
    ClearDoorway();
}

void ExitDoorItem::Finish() {
    RepairItem::Finish();
    TriggerUse();
}

void DoorRepairItem::Describe(Engine::Fields& fields) {
    ExitDoorItem::Describe(fields);
    fields.Required("collider", _collider);
    fields.Required("door", _door);
}

void DoorRepairItem::ClearDoorway() {
    _collider->SetEnabled(false);
    Swing(OPEN_ANGLE);
}

void DoorRepairItem::Swing(float angle) {
    const Vec3 angles = _door->LocalEulerAngles();
    // The angle is absolute, so opening twice does not turn the door further: y goes to -110, or
    // to 0 on closing, while x and z are kept.
    Engine::Tweens::LocalRotate(*_door, Quat::Euler(angles.x, angle, angles.z), SWING_DURATION)
        .SetEase(Engine::Ease::InSine);
}

void TrainDoorItem::Describe(Engine::Fields& fields) {
    ExitDoorItem::Describe(fields);
    fields.Required("collider", _colliders);
}

void TrainDoorItem::ClearDoorway() {
    for (const auto& collider : _colliders) {
        collider->SetEnabled(false);
    }
    TriggerUse();
}

void TrainDoorItem::Close() {
    Own<Engine::Animator>().SetTrigger(AnimatorHash::Close);
}

void CloseDoorTrigger::Describe(Engine::Fields& fields) {
    fields.Required("trainDoorItem", _trainDoorItem);
}

void CloseDoorTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (BelongsToPlayer(other, *_playerService)) {
        _trainDoorItem->Close();
    }
}

}  // namespace Game
