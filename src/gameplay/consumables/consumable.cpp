/*
 * Carries a pickup from the player's first touch to its destruction: the effect, the kind's own
 * `Pick`, the credit to the wallet, then the feedback. `Construct` must have run before the first
 * trigger arrives, because the services are dereferenced without a check.
 */
#include "gameplay/consumables/consumable.h"

#include "flow/audio/audio_controller.h"
#include "flow/haptics/vibrations_service.h"
#include "flow/wallet/player_data_storage.h"
#include "foundation/scene_pool/pool_manager.h"
#include "gameplay/keys/level_keys.h"
#include "gameplay/player_contact.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"

namespace Game {

void Consumable::Describe(Engine::Fields& fields) {
    fields("count", _count);
    fields("effect", _effect);
}

void Consumable::OnTriggerEnter(Engine::Collider& other) {
    if (_isPicked || !BelongsToPlayer(other, _services->player)) {
        return;
    }
    // Set before anything else, so that another trigger arriving before the object is gone cannot
    // credit it twice.
    _isPicked = true;
    if (_effect) {
        ShowEffect();
    }
    // Runs before `Credit`, so an override still sees the wallet without this gain.
    Pick();
    Credit();
    GetObject().Destroy();
}

void Consumable::ShowEffect() const {
    const UnitId player = _services->player.PlayerId();
    const Vec3 forward = _services->rotation.GetRotation(player) * Vec3::Forward;
    // The effect appears ahead of the player, not at the pickup, but takes the pickup's rotation.
    _services->poolManager.PopOrCreate(
        _effect, _services->navigation.GetPosition(player) + forward * EFFECT_OFFSET_MULTIPLIER,
        GetTransform().Rotation());
}

void Consumable::Credit() const {
    // The multiplier is applied here, before the wallet call: a count of 5 with a multiplier of 2
    // is passed on as 10.
    const ConsumableUpdateData gain{
        .Type = Type(), .Count = _count * _services->wallet.CoinsMultiplier(), .Index = _index};
    // A key is never offered again, so the wallet must not forget it.
    const bool isKey = gain.Type == ConsumableType::Key;
    _services->wallet.AddConsumable(gain, isKey);
    if (isKey) {
        // `_index` travels in `gain`, which tells the level which key was taken.
        _services->levelKeys.PickKey(gain);
    } else {
        _services->audio.PlayOneShot(AudioType::Coin);
        _services->vibrations.Vibrate(Engine::HapticPreset::MediumImpact);
    }
}

}  // namespace Game
