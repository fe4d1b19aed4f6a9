#pragma once

#include <string>

#include "flow/cameras/camera_name.h"
#include "flow/states/configure_result_data.h"
#include "flow/states/game_state.h"
#include "gameplay/game_mode.h"
#include "services/analytics/analytics_service.h"

namespace Game {

class CamerasSwitcher;
class ChaptersLevelsDataHolder;
class CountdownTimer;
class GameResultTracker;
class IPlayerService;
class IPostProcessorService;
class IScreensService;
class IUnitAnimationService;
class IUnitSkinService;
class LevelProgressionHolder;
class LevelsManager;
class PlayerDataStorage;

/// A state in which a match has ended: what a victory and the defeats have in common.
class ResultState : public GameState {
public:
    struct ResultServices {
        IScreensService& screens;
        IPlayerService& player;
        IUnitSkinService& skins;
        IUnitAnimationService& animations;
        CamerasSwitcher& cameras;
        Engine::Named<CountdownTimer, "GameplayTimer"> timer;
        GameResultTracker& resultTracker;
        ChaptersLevelsDataHolder& chapters;
        LevelsManager& levels;
        LevelProgressionHolder& progression;
        IAnalyticsService& analytics;
        PlayerDataStorage& wallet;
        IPostProcessorService& postProcessor;
    };

protected:
    explicit ResultState(const ResultServices& services) : _result(services) {}

    GameMode PlayerRole() const;
    /// Brings the player's body into view, seen by that camera.
    void ShowPlayerBody(CameraName camera);
    /// With no key filled in.
    ConfigureResultData DescribeMatch() const;
    /// `result` is one of `GameResult`.
    void SendFinishLevelAnalytics(const std::string& result);

    ResultServices _result;
};

}  // namespace Game
