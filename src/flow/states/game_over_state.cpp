/*
 * Runs the end of a lost match in two variants over one shared template. Entering shows the beaten
 * player, stops the timer, closes the HUD, saves the wallet and opens the result window after a
 * delay. Leaving closes that window and, unless the match is resumed, opens the loading screen and
 * counts the level as finished. The derived states call the base `Enter` and `Exit` first and then
 * add their own sound, cameras, cleanup and analytics.
 */
#include "flow/states/game_over_state.h"

#include <utility>

#include "engine/core/tween.h"
#include "flow/ad_rewards/game_over_rewards.h"
#include "flow/audio/audio_controller.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/levels_manager.h"
#include "flow/progression/level_progression_holder.h"
#include "flow/states/continue_gameplay_state.h"
#include "flow/wallet/player_data_storage.h"
#include "flow/wallet/player_role_extensions.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "gameplay/repair/repair_item_service.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/hud/hud_screen_data.h"
#include "ui/screens/loading/loading_screen_data.h"
#include "ui/screens/result/defeat_screen_data.h"
#include "ui/screens/result/time_is_up_screen_data.h"
#include "ui/timers/countdown_timer.h"
#include "units/input/input_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"

namespace Game {

template <class TScreenData>
void GameOverState<TScreenData>::Enter(IState*) {
    Initialize();
    PlayerPrepareProcessing();
    _result.timer->Deactivate();
    _result.screens.template Close<HUDScreenData>();
    _result.wallet.SaveGameplayData();
    // The screen data is built now and kept by value in the coroutine, so the window shows the
    // match as it stood on entering, not a second later.
    ShowNextScreenWithDelay(DELAY_TO_NEXT_SCREEN, CreateScreenData());
}

template <class TScreenData>
void GameOverState<TScreenData>::Exit(IState* to) {
    Engine::KillAllTweens();
    _result.screens.template Close<TScreenData>();
    // A resumed match stays in the same level, so it needs no loading screen and must not be
    // counted.
    if (!IsState<ContinueGameplayState>(to)) {
        ShowLoadingScreen();
        _result.levels.IncrementTotalLevelsFinished();
    }
}

template <class TScreenData>
void GameOverState<TScreenData>::Initialize() {
    // `exchange` sets the flag and returns its old value: false on the first call, which runs the
    // hook, and true on later ones.
    if (!std::exchange(_isInitialized, true)) {
        InitializeInternal();
    }
}

template <class TScreenData>
void GameOverState<TScreenData>::ShowLoadingScreen() {
    _result.screens.OpenScreen(LoadingScreenData());
}

template <class TScreenData>
void GameOverState<TScreenData>::HideLoadingScreen() {
    _result.screens.template Close<LoadingScreenData>();
}

template <class TScreenData>
void GameOverState<TScreenData>::PlayerPrepareProcessing() {
    ShowPlayerBody(_cameraName);
    _result.animations.PlayLose(_result.player.PlayerId());
}

// Keys are read from the flags of the current level. A defeat wins no key, so a set flag becomes
// `Received` and never `Picked`.
template <class TScreenData>
ConfigureResultData GameOverState<TScreenData>::CreateResultData() const {
    const KeyFlags& picked = _result.chapters.CurrentLevelKeysPicked();
    const auto keyInfo = [&picked](int slot) {
        return picked[std::size_t(slot)] ? LevelKeyInfo::Received : LevelKeyInfo::None;
    };

    ConfigureResultData data = DescribeMatch();
    data.RoleKeyInfo = keyInfo(GetKeyIndex(ToKeyRewardPlacement(PlayerRole())));
    data.AdditionalGoalKeyInfo = keyInfo(KeySlot::Result);
    // Without keys on the ground this field stays as `DescribeMatch` returned it.
    if (data.HasKeysOnGround) {
        data.AdditionalGoalSecondKeyInfo = keyInfo(KeySlot::SecondGround);
    }
    return data;
}

template <class TScreenData>
TScreenData GameOverState<TScreenData>::CreateScreenData() const {
    return TScreenData(_result.player.IsHunter(), CreateResultData());
}

template <class TScreenData>
Engine::Task GameOverState<TScreenData>::ShowNextScreenWithDelay(int delay,
                                                                 TScreenData screenData) {
    co_await Engine::DelayMilliseconds(delay);
    _result.screens.OpenScreen(std::move(screenData));
}

// The template's bodies are in this file and the header declares these instantiations `extern`, so
// another screen data type needs a line in both places.
template class GameOverState<DefeatScreenData>;
template class GameOverState<TimeIsUpScreenData>;

FiniteGameOverState::FiniteGameOverState(Injected<ResultServices> result,
                                         Injected<Services> services,
                                         GameOverGetKeyReward& adReward)
    : GameOverState(result, CameraName::PlayerDeath, adReward), _services(services) {}

void FiniteGameOverState::Enter(IState* from) {
    // This already runs the `PlayerPrepareProcessing` override below, through the virtual call in
    // the base.
    GameOverState::Enter(from);
    _services.audio.StopTimerSound();
    _services.input.Disable();
    _services.audio.PlayOneShot(AudioType::Lose);
    _services.repairItems.Clear();
    SendFinishLevelAnalytics(GameResult::Lose);
}

void FiniteGameOverState::Exit(IState* to) {
    // The base goes first so that, on the way to a new level, the loading screen is opened before
    // the cameras are hidden and the player is removed.
    GameOverState::Exit(to);
    _result.cameras.HideCameras({CameraName::GameOver, CameraName::PlayerDeath});
    _result.postProcessor.Disable();
    _result.player.Remove();
}

void FiniteGameOverState::PlayerPrepareProcessing() {
    GameOverState::PlayerPrepareProcessing();
    if (_result.player.IsHunter()) {
        // A hunter gets here by a second time-out, so that camera is on the body already.
        _result.cameras.Switch(CameraName::GameOver);
    } else {
        // The victim's ragdoll is enabled after the base has started the losing animation, and the
        // view stays on the `PlayerDeath` camera given to the constructor.
        _services.ragdolls.Enable(_result.player.PlayerId());
    }
}

TimeIsUpGameOverState::TimeIsUpGameOverState(Injected<ResultServices> result,
                                             TimeIsUpContinueGameplayReward& adReward)
    : GameOverState(result, CameraName::GameOver, adReward) {}

void TimeIsUpGameOverState::Enter(IState* from) {
    GameOverState::Enter(from);
    _result.postProcessor.SetDeathProfile();
}

void TimeIsUpGameOverState::Exit(IState* to) {
    GameOverState::Exit(to);
    _result.cameras.HideCameras({CameraName::GameOver});
    _result.postProcessor.Disable();
    // Whether this time-out ends the match is known only on leaving. Reporting a loss on entering
    // would also count matches that are then resumed.
    if (!IsState<ContinueGameplayState>(to)) {
        SendFinishLevelAnalytics(GameResult::Lose);
    }
}

}  // namespace Game
