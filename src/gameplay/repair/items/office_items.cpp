/*
 * Ends the office repairs with animator triggers, tweens and sounds. The cabinet gets its two
 * clips in `Awake`, so its `Finish` only has to play them; the shelves fall silent and pull in
 * their arms.
 */
#include "gameplay/repair/items/office_items.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tweens.h"
#include "flow/audio/audio_type.h"

namespace Game {

namespace Tweens = Engine::Tweens;

void ArchiveTentaclesRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("boxAudioSource", _boxAudioSource);
    fields.Required("tentacleAudioSource", _tentacleAudioSource);
}

void ArchiveTentaclesRepairItem::Awake() {
    // Without an `AudioController` the sources keep the clips they already have, and `Finish`
    // plays those.
    Prepare(*_boxAudioSource, AudioType::ArmShelvesOff);
    Prepare(*_tentacleAudioSource, AudioType::Tentacle);
}

void ArchiveTentaclesRepairItem::Finish() {
    RepairItem::Finish();
    TriggerUse();
    _boxAudioSource->Play();
    _tentacleAudioSource->Play();
}

void ArmShelvesRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("itemsToHide", _itemsToHide);
    fields.Required("audioSource", _audioSource);
}

void ArmShelvesRepairItem::Finish() {
    RepairItem::Finish();
    _audioSource->Stop();
    // Switched off before the arms move, so that the idle animation cannot pull against the
    // tweens.
    Own<Engine::Animator>().SetEnabled(false);
    for (const auto& arm : _itemsToHide) {
        // The arms slide together, each with its own tween, and each is hidden when its own has
        // ended.
        ItemMotions::HideAfter(
            Tweens::LocalMove(*arm, Tweens::Axis::Z, -2.3f, 0.25f).SetEase(Engine::Ease::InSine),
            *arm);
    }
}

void LevelRepairItem::Finish() {
    RepairItem::Finish();
    PlayOwnSource();
    TriggerUse();
}

}  // namespace Game
