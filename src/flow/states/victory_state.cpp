/*
 * Runs the end of a won level in two halves. Enter records the result, stages the player by role
 * and starts a short delay; the delayed call then pays the keys and chooses between the skin
 * window and the victory window. The match is described once into _resultData, and both the payout
 * and the window read that copy. Exit closes the window and moves on to the next level, using the
 * completion flag that Enter took before saving.
 */
#include "flow/states/victory_state.h"

#include "engine/core/tween.h"
#include "flow/audio/audio_controller.h"
#include "flow/chapters/chapter_service.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/levels_progression_storage.h"
#include "flow/progression/level_progression_holder.h"
#include "flow/unlock/new_item_unlocker.h"
#include "flow/unlock/unlock_item_controller.h"
#include "flow/wallet/player_data_storage.h"
#include "flow/wallet/player_role_extensions.h"
#include "gameplay/keys/victory_keys_accrue.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "gameplay/repair/repair_item_service.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/hud/hud_screen_data.h"
#include "ui/screens/loading/loading_screen_data.h"
#include "ui/screens/result/unlock_skin_screen_data.h"
#include "ui/screens/result/victory_screen_data.h"
#include "ui/timers/countdown_timer.h"
#include "units/input/input_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_behaviour_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"

namespace Game {
namespace {

constexpr float DelayToNextScreen = 1.0f;

}  // namespace

void VictoryState::Enter(IState*) {
    _result.timer->Deactivate();
    _services.audio.StopTimerSound();
    _services.repairItems.Clear();
    _services.input.Disable();
    SendFinishLevelAnalytics(GameResult::Win);

    // Has to be read before SaveCompletedLevel below: afterwards a first win could not be told
    // from a replay, and Exit hands this flag to NextLevel.
    _currentLevelWasCompletedPreviously = _result.chapters.IsCurrentLevelCompleted();
    _services.chapterService.TryUnlockNextChapter();
    _result.chapters.SaveCompletedLevel();

    _services.audio.PlayOneShot(AudioType::Win);
    if (_result.player.IsHunter()) {
        PlayerHunterVictory();
    } else {
        PlayerVictimVictory();
    }

    // Kept in a member because the delayed call reads it after Enter has returned.
    _resultData = DescribeMatch();
    _result.screens.Close<HUDScreenData>();
    // PickKey goes first, so the wallet has been saved by the time a result window opens.
    Engine::DelayedCall(*this, DelayToNextScreen, [this] {
        PickKey();
        ShowNextScreen();
    });
}

void VictoryState::Exit(IState*) {
    _result.screens.Close<VictoryScreenData>();
    // The loading screen is opened before the effects are switched off and the level is changed.
    _result.screens.OpenScreen(LoadingScreenData());
    _result.postProcessor.Disable();
    _result.chapters.NextLevel(_currentLevelWasCompletedPreviously);
    _result.levels.IncrementTotalLevelsFinished();
}

void VictoryState::PlayerHunterVictory() {
    ShowPlayerBody(CameraName::GameOver);
    _services.playerBehaviour.SetVictoryState();
}

void VictoryState::PlayerVictimVictory() {
    const UnitId playerId = _result.player.PlayerId();
    _result.skins.SwitchSkinType(playerId, SkinType::Body);

    ExitRoom& room = _result.levels.CurrentLevel->ExitRoom();
    _services.navigation.SetPosition(playerId, room.startMovePoint->Position());
    _services.rotation.SetRotation(playerId, room.startMovePoint->Rotation());
    _result.animations.PlayStanding(playerId);

    // The path holds only the move points, in their order. Its start is missing on purpose of the
    // call above: SetPosition has already put the player on startMovePoint, and the walk sets out
    // from there.
    std::vector<Vec3> path;
    for (const auto& point : room.movePoints) {
        path.push_back(point->Position());
    }
    _services.navigation.PlayTween(playerId, path);
    room.ShowCamera();
}

void VictoryState::PickKey() {
    _services.keysAccrue.TryAccrue(_resultData, PlayerRole());
    // Saved whatever TryAccrue did, so gains that were added to the wallet without a forced save
    // reach the store here too.
    _result.wallet.SaveGameplayData();
}

void VictoryState::ShowNextScreen() {
    const bool isHunter = _result.player.IsHunter();
    // Must come before CanEnter, since the unlock code works from the stored count of wins. When
    // levelJustPassed is true, that code takes one win off again to find where the fill starts.
    const bool levelJustPassed =
        _services.wins.TryCompleteLevel(ToItemCategory(PlayerRole()), _result.levels.Level());

    // Built for both branches: it is either opened at once or handed to the skin window.
    const auto victory =
        std::make_shared<VictoryScreenData>(isHunter, _resultData, levelJustPassed);
    if (_services.itemUnlocker.CanEnter(levelJustPassed)) {
        // Load relies on the role that CanEnter has just selected in the controller, so the two
        // cannot be swapped.
        _services.itemController.Load(levelJustPassed);
        _result.screens.OpenScreen(UnlockSkinScreenData(isHunter, levelJustPassed, victory));
    } else {
        _result.screens.OpenScreen(victory);
    }
}

}  // namespace Game
