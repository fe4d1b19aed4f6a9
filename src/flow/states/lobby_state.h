/*
 * Declares the state to which the game returns between matches. All its work is done on entry; the
 * one thing that may come later is the lobby window, when an ad is shown first.
 */
#pragma once

#include "flow/states/game_state.h"
#include "foundation/utilities/injected.h"

namespace Game {

class AudioController;
class CamerasSwitcher;
class DailyRewards;
class IAdvertisingService;
class IEnemyService;
class IPlayerService;
class ISceneService;
class IScreensService;
class KeysGiveAway;
class LevelsManager;
class PlayerDataStorage;
class PowerUpsHolder;
class UnlockNewChapterTutorial;

/// Between levels: clears away the last one, shows the interstitial after a result, and opens the
/// lobby window.
class LobbyState final : public GameState {
public:
    // The name by which the splash scene is looked up; it must match that scene's name, or it
    // stays loaded and the music is not started.
    static constexpr const char* LOADING_SCENE = "LoadGame";
    /// The count of finished levels starts at 1.
    static constexpr int LEVEL_FINISH_OFFSET = 1;

    // References, so each service must outlive the state.
    struct Services {
        CamerasSwitcher& cameras;
        PlayerDataStorage& wallet;
        UnlockNewChapterTutorial& chapterTutorial;
        PowerUpsHolder& powerUps;
        DailyRewards& dailyRewards;
        ISceneService& scenes;
        IScreensService& screens;
        IPlayerService& player;
        IEnemyService& enemies;
        AudioController& audio;
        KeysGiveAway& keysGiveAway;
        IAdvertisingService& ads;
        LevelsManager& levels;
    };

    explicit LobbyState(Injected<Services> services) : _services(services) {}

    void Enter(IState* from) override;
    void Exit(IState* to) override;

private:
    void ResetLevel();
    // True if an ad was started, and then its callback opens the lobby window. On false the caller
    // must open it.
    bool TryShowInterstitial(const IState* from);
    void ShowLobbyScreen();
    void TryUnloadSplashScene();

    Services _services;
};

}  // namespace Game
