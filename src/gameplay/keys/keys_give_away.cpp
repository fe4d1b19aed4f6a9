/*
 * Decides when a key appears and brings it to the player's hand. For a victim player the last
 * repair drops it; for a hunter player a living victim first becomes its carrier, and that one's
 * death drops it. DropKey takes a key from the pool and lets it grow, and PutKeyInHand runs when
 * the growth ends. Chapters with an additional goal also drop keys for the left hand. StartTimer
 * sets the moment that the hunter's wait counts from, and Reset clears the flags and gives back
 * the keys.
 */
#include "gameplay/keys/keys_give_away.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/tweens.h"
#include "flow/audio/audio_controller.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/rules/game_result_tracker.h"
#include "foundation/pools/game_object_pools_service.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/keys/keys_give_away_settings.h"
#include "gameplay/repair/repair_item_service.h"
#include "ui/arrows/arrows_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_key_service.h"

namespace Game {

using Engine::HumanoidBone;

KeysGiveAway::KeysGiveAway(Injected<Services> services) : _services(services) {
    _services.repairItems.OnItemRepairFinished.Subscribe(this,
                                                         &KeysGiveAway::ItemRepairFinishedHandler);
    _services.health.OnUnitDied.Subscribe(this, &KeysGiveAway::UnitDiedHandler);
}

void KeysGiveAway::StartTimer() {
    _startGameTime = Engine::Time::Now();
}

void KeysGiveAway::Reset() {
    _hasKeyOnLevel = false;
    _isKeyAdded = false;
    _isKeyPicked = false;
    // The exchange empties the member before the loop, so that no released key stays listed.
    for (const auto& key : std::exchange(_keys, {})) {
        if (key) {
            // If the growth went on, its completion would put a released key into the player's
            // hand.
            Engine::KillTweensOf(key->GetTransform());
            _services.pools.Release(*key);
        }
    }
}

void KeysGiveAway::ItemRepairFinishedHandler(RepairItemId itemId) {
    const Vec3 position = _services.repairItems.GetPosition(itemId);
    const int tasks = _services.tracker.TasksCompletedCount();
    // DropKey raises the flag, so later repairs do not drop this key again. With 5 tasks in total,
    // the fifth repair drops it.
    if (!_hasKeyOnLevel && tasks >= _services.tracker.TotalTasksCount()) {
        DropKey(position, HumanoidBone::RightHand);
        _services.events.KeyDropped.Execute();
    }
    if (_services.chapters.IsCurrentChapterHasAdditionalGoal() &&
        tasks >= TARGET_COMPLETE_TASK_VICTIM) {
        DropKey(position, HumanoidBone::LeftHand);
    }
}

void KeysGiveAway::UnitDiedHandler(UnitId unitId) {
    if (!_services.hunters.Contains(_services.player.PlayerId()) ||
        !_services.victims.Contains(unitId) || !_services.skins.AnySkinSelected(unitId)) {
        return;
    }
    Vec3 position = _services.navigation.GetPosition(unitId);
    // The key appears at a fixed height, whatever that of the body.
    position.y = 1.0f;

    if (_services.unitKeys.HasKey(unitId)) {
        _services.arrows.SetVictimWithKey(UnitId::None);
        DropKey(position, HumanoidBone::RightHand);
    } else if (!_isKeyAdded && CanHunterGetKey()) {
        GiveKeyToVictim();
    }
    if (_services.chapters.IsCurrentChapterHasAdditionalGoal() &&
        _services.tracker.TasksCompletedCount() >= TARGET_COMPLETE_TASK_HUNTER) {
        DropKey(position, HumanoidBone::LeftHand);
    }
}

bool KeysGiveAway::CanHunterGetKey() const {
    const int kills = _services.tracker.TasksCompletedCount();
    const bool isTime = Engine::Time::Now() - _startGameTime > _services.settings.TimeToGetKey;
    // Either enough time and kills, or nearly all the kills at any time. With a MinTasksCompleted
    // of 3, two kills suffice once the time is over.
    return !_hasKeyOnLevel &&
           ((isTime && kills >= _services.settings.MinTasksCompleted - 1) ||
            kills >= _services.tracker.TotalTasksCount() - KILL_TARGET_TO_KEY_OFFSET);
}

void KeysGiveAway::GiveKeyToVictim() {
    for (const UnitId victim : _services.victims.Units()) {
        if (_services.health.IsAlive(victim) && victim != _services.player.PlayerId()) {
            _services.unitKeys.AddKey(victim);
            _services.arrows.SetVictimWithKey(victim);
            // Raised only when a carrier was found; otherwise a later death tries again.
            _isKeyAdded = true;
            _services.events.KeyDropped.Execute();
            return;
        }
    }
}

void KeysGiveAway::DropKey(Vec3 position, HumanoidBone hand) {
    _hasKeyOnLevel = true;
    const KeysGiveAwaySettings& settings = _services.settings;
    Engine::Transform& key = _services.pools.Get(*settings.KeyPoolConfig).GetTransform();
    _keys.emplace_back(key.GetObject());

    key.SetPose(position, Quat::Identity);
    key.SetLocalScale(Vec3::One * settings.InitialShowKeyScale);
    // The callback uses this object, so the tween is owned by it.
    Engine::Tweens::Scale(key, settings.TargetShowKeyScale, settings.ShowKeyDuration)
        .SetOwner(*this)
        .OnComplete([this, &key, hand] { PutKeyInHand(key, hand); });
}

void KeysGiveAway::PutKeyInHand(Engine::Transform& key, HumanoidBone hand) {
    // The player may have gone while the key was growing.
    if (!_services.player.HasPlayer()) {
        return;
    }
    const UnitId player = _services.player.PlayerId();
    _services.unitKeys.AddKey(player);
    _isKeyPicked = true;
    key.SetParent(&_services.animation.GetBone(player, hand));
    // Comes after the parenting, since these values are relative to the bone. The scale returns to
    // 1 from the one it grew to.
    key.SetLocalPose(Vec3::Zero, Quat::Identity, Vec3::One);
    _services.audio.PlayOneShot(AudioType::Key);
    // The key completes the level for a victim player only.
    if (!_services.hunters.Contains(player)) {
        _services.events.LevelPassed.Execute();
    }
}

}  // namespace Game
