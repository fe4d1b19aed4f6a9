/*
 * Returns the game to the menu. `Enter` drops what belonged to the last match, removes its units
 * and unloads its scene. The state it came from then decides how the lobby window opens: at once,
 * or from the callback of an interstitial when a result was left and the ad service accepted the
 * request. The first entry that still finds the splash scene also unloads it and starts the music.
 */
#include "flow/states/lobby_state.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "engine/scene/scene.h"
#include "flow/audio/audio_controller.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/daily_rewards/daily_rewards.h"
#include "flow/levels/levels_manager.h"
#include "flow/states/game_over_state.h"
#include "flow/states/victory_state.h"
#include "flow/wallet/player_data_storage.h"
#include "foundation/scenes/scene_service.h"
#include "gameplay/keys/keys_give_away.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "gameplay/tutorials/unlock_new_chapter_tutorial.h"
#include "services/ads/advertising_service.h"
#include "services/analytics/events/placements.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/loading/loading_screen_data.h"
#include "ui/screens/lobby/lobby_screen_data.h"
#include "units/enemies/enemy_service.h"
#include "units/player/player_service.h"

namespace Game {
namespace {

/// Null unless that state is a result.
const char* GetAdsPlacement(const IState* state) {
    // A null or unrelated state matches none of these casts and ends as null, which means no ad.
    // So the lobby reached from start-up opens directly.
    if (IsState<FiniteGameOverState>(state)) {
        return Placements::GAME_OVER_LEVEL_FINISHED;
    }
    if (IsState<TimeIsUpGameOverState>(state)) {
        return Placements::TIME_IS_UP_LEVEL_FINISHED;
    }
    return IsState<VictoryState>(state) ? Placements::VICTORY_LEVEL_FINISHED : nullptr;
}

}  // namespace

void LobbyState::Enter(IState* from) {
    _services.dailyRewards.RefreshAvailability();
    _services.powerUps.ClearPowerUps();
    _services.cameras.Switch(CameraName::Menu);
    _services.wallet.ResetGameplayData();
    // The units go before the scene they stand in is unloaded.
    ResetLevel();
    _services.chapterTutorial.TryActivate();
    _services.scenes.UnloadCurrentScene();

    // The lobby window opens on one of two paths: here when no ad was started, otherwise from the
    // ad's callback, with the loading screen covering the wait.
    if (TryShowInterstitial(from)) {
        _services.screens.OpenScreen(LoadingScreenData());
    } else {
        ShowLobbyScreen();
    }

    _services.keysGiveAway.Reset();
    TryUnloadSplashScene();
}

void LobbyState::Exit(IState*) {
    // Not limited to the lobby's own tweens: the call names no owner, so a tween that must survive
    // into the next state cannot be started before this.
    Engine::KillAllTweens();
}

void LobbyState::ResetLevel() {
    _services.player.Remove();
    _services.enemies.RemoveAll();
}

bool LobbyState::TryShowInterstitial(const IState* from) {
    const char* placement = GetAdsPlacement(from);
    if (!placement) {
        return false;
    }
    // Takes off the one that the count starts with, and never goes below zero: a count of 5 gives
    // level 4, while 1 and 0 both give 0.
    const int level = std::max(0, _services.levels.TotalLevelsFinished() - LEVEL_FINISH_OFFSET);
    return _services.ads.TryShowInterstitial(placement, level,
                                             [self = Engine::Handle<LobbyState>(this)] {
                                                 // The answer can come much later, so the handle is
                                                 // checked in case the state is gone by then.
                                                 if (self) {
                                                     self->ShowLobbyScreen();
                                                 }
                                             });
}

void LobbyState::ShowLobbyScreen() {
    _services.screens.OpenScreen(LobbyScreenData());
}

void LobbyState::TryUnloadSplashScene() {
    // Null once the splash scene has been unloaded, so later entries neither unload it nor start
    // the music again.
    if (Engine::Scene* splash = Engine::Scenes::Find(LOADING_SCENE)) {
        Engine::Scenes::Unload(*splash);
        _services.audio.PlayBackgroundMusic();
    }
}

}  // namespace Game
