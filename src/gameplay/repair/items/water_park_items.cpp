/*
 * Gives the water park items their sounds and closing motions. The valve and the closet make noise
 * from `Awake` on, and their `Finish` puts another clip on the same source. Motions that must
 * follow one another are chained in a sequence or awaited in a coroutine, while the base `Finish`
 * has already announced the repair.
 */
#include "gameplay/repair/items/water_park_items.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tweens.h"
#include "flow/audio/audio_type.h"

namespace Game {

namespace Tweens = Engine::Tweens;

void DirtyPipeRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields("hideDuration", _hideDuration);
    fields.Required("itemsToHide", _itemsToHide);
}

void DirtyPipeRepairItem::PlaySound() {
    // Called when a repair starts, not when it ends, so it is heard again if an interrupted repair
    // is begun anew.
    PlayOwnSource();
}

void DirtyPipeRepairItem::Finish() {
    RepairItem::Finish();
    Engine::Sequence sequence(*this);
    for (const auto& item : _itemsToHide) {
        // Appended tweens run one after another: at the default 0.15, four lumps take 0.6 in all.
        sequence.Append(Tweens::Scale(*item, 0.0f, _hideDuration));
    }
    // The parts are hidden together at the end, when the last of them has shrunk.
    sequence.OnComplete([this] { ItemMotions::Hide(_itemsToHide); });
}

void PipeValveRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("audioSource", _audioSource);
}

void PipeValveRepairItem::Awake() {
    // Passes on the loop setting that the source already has, since `Play` would otherwise reset
    // it to false.
    Play(*_audioSource, AudioType::Valve, _audioSource->IsLooping());
}

void PipeValveRepairItem::Finish() {
    RepairItem::Finish();
    // Replaces the clip of the leak on the same source, and ends any looping through the default
    // argument.
    Play(*_audioSource, AudioType::ValveOff);
    HideOwnEffect();
    TriggerUse();
}

void PortalTentacleRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("tentacles", _tentacles);
    fields.Required("portal", _portal);
    fields.Required("light", _light);
}

void PortalTentacleRepairItem::Finish() {
    RepairItem::Finish();
    PlayOwnSource();
    // The order is fixed by the sequence: the tentacles draw back, the portal shrinks in 0.1, and
    // only then does the light go out.
    ItemMotions::HideAfter(
        ItemMotions::Retract(*_tentacles).Append(Tweens::Scale(*_portal, 0.0f, 0.1f)), *_light);
}

void SavingTorusRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("colliderObjects", _colliderObjects);
    fields.Required("torus", _torus);
    fields.Required("source", _source);
}

void SavingTorusRepairItem::Finish() {
    RepairItem::Finish();
    Burst();
    // The base `Finish` has just cleared this flag. Only the flag comes back: the outlines stay
    // off, and the presenter does not start a used item again.
    SetAvailableForPlayer(true);  // Keeps the AI victims from working on what is gone.
}

Engine::Task SavingTorusRepairItem::Burst() {
    Play(*_source, AudioType::PopTheLifePreservers);
    co_await ItemMotions::UseAndWait(*this, Own<Engine::Animator>());
    // Takes over the source from the pumping sound, at the moment when the ring disappears.
    Play(*_source, AudioType::PopBang);
    ShowOwnEffect();
    ItemMotions::Hide(*_torus);
    ItemMotions::Hide(_colliderObjects);
}

void SlimePipeRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("dirtyObjects", _dirtyObjects);
    fields.Required("cleanObject", _cleanObject);
}

void SlimePipeRepairItem::Finish() {
    RepairItem::Finish();
    PlayOwnSource();
    ItemMotions::Hide(_dirtyObjects);
    _cleanObject->SetActive(true);
}

void TentacleClosetRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("tentacles", _tentacles);
    fields.Required("door", _door);
    fields.Required("source", _source);
}

void TentacleClosetRepairItem::Awake() {
    Play(*_source, AudioType::MetalBoxMonster, true);
}

void TentacleClosetRepairItem::Finish() {
    RepairItem::Finish();
    // Uses the source of the growl without looping, so the growl gives way to the slam.
    Play(*_source, AudioType::CloseMetalBox);
    // The door turns only after the tentacles are in. Its shut pose is the zero local rotation.
    ItemMotions::Retract(*_tentacles).Append(Tweens::LocalRotate(*_door, Quat::Identity, 0.1f));
}

}  // namespace Game
