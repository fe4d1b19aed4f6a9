#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "foundation/utilities/injected.h"
#include "gameplay/game_mode.h"

namespace Game {

class ChaptersLevelsDataHolder;
class IGameStateMachine;
class ILevelService;
class IScreensService;
class LevelsManager;

/// The base of the developer panels that start a level, from the lobby or from a running match.
class LevelPanel : public Engine::Component {
public:
    struct Services {
        IGameStateMachine& stateMachine;
        IScreensService& screens;
        ILevelService& levelService;
        LevelsManager& levels;
        ChaptersLevelsDataHolder& chapters;
        IGameModProvider& modProvider;
    };

    void Construct(Injected<Services> services) { _services.emplace(services); }

protected:
    struct LevelPlace {
        int chapterIndex = 0;
        int levelIndex = 0;
    };

    /// `level` counts from 1 across the chapters. Throws if there is no such level.
    LevelPlace PlaceOf(int level) const;
    bool IsUnlocked(LevelPlace place) const;

    /// Goes by way of the lobby, which clears the last match away, and ends as the load begins.
    /// False while the game starts up or loads, and for a locked level.
    Engine::TaskOf<bool> StartLevel(GameMode role, LevelPlace place);
    /// Starts it in the role played last, unlocking it if need be.
    Engine::Task JumpToLevel(int level);

    std::optional<Services> _services;
};

}  // namespace Game
