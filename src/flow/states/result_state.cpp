/*
 * Holds the steps that the states after a match share: telling the player's role, showing the
 * player's body, describing the match and reporting its end. Nothing calls these by itself; a
 * derived state picks the ones it needs.
 */
#include "flow/states/result_state.h"

#include "engine/render/cameras/camera_rig.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/progression/level_progression_holder.h"
#include "flow/rules/game_result_tracker.h"
#include "services/analytics/events/level_events.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"

namespace Game {

GameMode ResultState::PlayerRole() const {
    return _result.player.IsHunter() ? GameMode::Hunter : GameMode::Victim;
}

void ResultState::ShowPlayerBody(CameraName camera) {
    const UnitId playerId = _result.player.PlayerId();
    // Done before the follow target is asked for, so that the target is not one taken from the
    // skin being replaced.
    _result.skins.SwitchSkinType(playerId, SkinType::Body);

    Engine::Transform& target = _result.skins.GetCameraFollow(playerId);
    Engine::CameraRig& rig = _result.cameras.GetCamera(camera);
    rig.SetFollow(&target);
    rig.SetLookAt(&target);
    // Last, so the camera is already aimed at the player when it becomes the current one.
    _result.cameras.Switch(camera);
}

ConfigureResultData ResultState::DescribeMatch() const {
    return {.TotalTasksCount = _result.resultTracker.TotalTasksCount(),
            .HasAdditionalGoal = _result.chapters.IsCurrentChapterHasAdditionalGoal(),
            .HasKeysOnGround = _result.chapters.IsCurrentChapterHasKeysOnGround()};
}

// The counterpart of the start event in `GameplayState`; both take their data from the same
// `LevelProgressionHolder`.
void ResultState::SendFinishLevelAnalytics(const std::string& result) {
    _result.analytics.SendEvent(
        FinishLevelProgressionAnalyticsEvent(_result.progression.CreateFinishGameData(result)));
}

}  // namespace Game
