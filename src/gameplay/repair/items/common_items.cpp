/*
 * Holds the finishing effects of general repair items: sounds, animation triggers, small movements
 * and objects switched on or off. Each Finish runs the base class's version first and then adds
 * its own effect. The paint differs, as its look follows the progress of the repair through
 * Process.
 */
#include "gameplay/repair/items/common_items.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/tweens.h"
#include "flow/audio/audio_type.h"

namespace Game {

void BoxRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("BrokenSource", _brokenSource);
    fields.Required("BirdsSource", _birdsSource);
}

void BoxRepairItem::Finish() {
    RepairItem::Finish();
    _brokenSource->Play();
    // The birds start a tenth of a second after the crash, so the two sounds do not begin
    // together.
    _birdsSource->PlayDelayed(0.1f);
    TriggerUse();
    ShowOwnEffect();
}

void CameraRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields("placeCameraDuration", _placeCameraDuration);
    fields("placeCameraJumpHeight", _placeCameraJumpHeight);
    fields("placeCameraEase", _placeCameraEase);
    fields.Required("placeCameraPoint", _placeCameraPoint);
    fields.Required("camera", _camera);
}

void CameraRepairItem::Finish() {
    RepairItem::Finish();
    PlayOwnSource(0.1f);
    // Makes a single jump. The landing point is read once, here, so the camera will not follow a
    // stand that moves during the jump.
    Engine::Tweens::Jump(*_camera, _placeCameraPoint->Position(), _placeCameraJumpHeight, 1,
                         _placeCameraDuration)
        .SetEase(_placeCameraEase);
}

void ComputerRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("result", _result);
}

void ComputerRepairItem::PlaySound() {
    PlayOwnSource();
}

void ComputerRepairItem::Finish() {
    RepairItem::Finish();
    _result->SetActive(true);
}

void ElectricityRepairItem::Awake() {
    // Starts the loop on the item's own source, the one Finish uses for the switch-off sound.
    Play(Own<Engine::AudioSource>(), AudioType::ElectroLoop, true);
}

void ElectricityRepairItem::Finish() {
    RepairItem::Finish();
    Play(Own<Engine::AudioSource>(), AudioType::ElectroOff);
    HideOwnEffect();
    TriggerUse();
}

void PaintRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("paint", _paint);
}

void PaintRepairItem::PlaySound() {
    PlayOwnSource();
}

void PaintRepairItem::Process(float progression) {
    // Computed from the progress alone, with nothing stored, so it works in both directions: 0.25
    // gives an alpha of 0.75. The clamp keeps the alpha within 0 to 1 if the progress overshoots.
    _paint->Properties().SetFloat(Engine::MaterialProperty::Alpha,
                                  Engine::Clamp01(1.0f - progression));
}

void AnimatedRepairItem::Finish() {
    RepairItem::Finish();
    TriggerUse();
}

void ActivableRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("objectToDisable", _objectToDisable);
    fields("IsActivate", _isActivate);
}

void ActivableRepairItem::Finish() {
    RepairItem::Finish();
    // Despite the object's name, the flag decides: true shows it, and the default false hides it.
    _objectToDisable->SetActive(_isActivate);
}

}  // namespace Game
