/*
 * Settles a match's keys in three independent steps: the key picked up in play, the chapter's
 * additional goal, and the keys on the ground. The first two go through Accrue, which pays a key
 * unless the chapter data already holds it.
 */
#include "gameplay/keys/victory_keys_accrue.h"

#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/rules/game_result_tracker.h"
#include "gameplay/consumables/consumables_events_channel.h"
#include "gameplay/keys/keys_give_away.h"

namespace Game {

void VictoryKeysAccrue::TryAccrue(ConfigureResultData& result, GameMode role) {
    if (_keysGiveAway.IsKeyPicked()) {
        result.RoleKeyInfo = Accrue(role == GameMode::Hunter ? KeyRewardPlacement::Hunter
                                                             : KeyRewardPlacement::Victim);
    }
    // The count must match exactly: 5 tasks earn the key, while 4 or 6 do not.
    if (_chapters.IsCurrentChapterHasAdditionalGoal() &&
        _tracker.TasksCompletedCount() == ADDITIONAL_GOAL_TASKS) {
        result.AdditionalGoalKeyInfo = Accrue(KeyRewardPlacement::Result);
    }
    if (_chapters.IsCurrentChapterHasKeysOnGround()) {
        const KeyFlags& keys = _chapters.CurrentLevelKeysPicked();
        // LevelKeys files a ground key under KeySlot::Result plus its index when it is picked up,
        // so here it is reported and not paid.
        if (keys[KeySlot::Result]) {
            result.AdditionalGoalKeyInfo = LevelKeyInfo::Received;
        }
        if (keys[KeySlot::SecondGround]) {
            result.AdditionalGoalSecondKeyInfo = LevelKeyInfo::Received;
        }
    }
}

LevelKeyInfo VictoryKeysAccrue::Accrue(KeyRewardPlacement placement) {
    // A key already held returns early, so neither the chapter data nor the channel hears of it
    // again.
    if (_chapters.CurrentLevelKeysPicked()[GetKeyIndex(placement)]) {
        return LevelKeyInfo::Received;
    }
    _chapters.PickKey(placement);
    _channel.Picked.Execute({.Type = ConsumableType::Key,
                             .Count = 1,
                             .Placement = ConsumablePickPlacement::ResultScreen});
    return LevelKeyInfo::Picked;
}

}  // namespace Game
