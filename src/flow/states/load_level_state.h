/*
 * Declares the state between the lobby and the booster offer. Its work is split by an event:
 * `Enter` only starts the load, and `SetupLevel` builds the match once the level is there. The
 * private methods are steps of `SetupLevel` and rely on its order.
 */
#pragma once

#include "flow/states/game_state.h"
#include "foundation/utilities/injected.h"
#include "services/analytics/analytics_service.h"

namespace Game {

class ChaptersLevelsDataHolder;
class GameResultTracker;
class GameplayLevelInfo;
class IArrowsService;
class IEnemyService;
class IGameModProvider;
class IPlayerService;
class IPostProcessorService;
class IRepairItemService;
class IScreensService;
class LevelKeys;
class LevelsManager;
class ShopDataStorage;

/// Loads the chosen level and builds the match in it: tasks, door, units and the terms of winning.
class LoadLevelState final : public GameState {
public:
    /// The kills with which a hunter passes a level.
    static constexpr int HUNTER_TASK_COUNT = 3;

    // References, so each service must outlive the state.
    struct Services {
        IScreensService& screens;
        IPostProcessorService& postProcessor;
        GameResultTracker& resultTracker;
        LevelsManager& levels;
        ChaptersLevelsDataHolder& chapters;
        IRepairItemService& repairItems;
        IArrowsService& arrows;
        IGameModProvider& modProvider;
        IPlayerService& player;
        IEnemyService& enemies;
        ShopDataStorage& shop;
        LevelKeys& levelKeys;
        IAnalyticsService& analytics;
    };

    explicit LoadLevelState(Injected<Services> services) : _services(services) {}

    void Enter(IState* from) override;
    void Exit(IState* to) override;

private:
    void SetupLevel();
    // Throws if the scene has no such object.
    GameplayLevelInfo& GetLevelInfo() const;
    void ResetLevelGhostWallsMaterial();
    // Needs the items already loaded into the level's holder.
    void RegisterRepairItems(const GameplayLevelInfo& levelInfo);
    // Exactly one of the two set-ups runs for each level, chosen by the mode, and each also loads
    // the result tracker with its own terms of winning.
    void SetupSeekGameplay(const GameplayLevelInfo& levelInfo);
    void SetupHideGameplay(const GameplayLevelInfo& levelInfo);
    void SendStartSkinEvent();

    Services _services;
};

}  // namespace Game
