/*
 * Declares the state for a won level on top of ResultState, which holds the shared services, while
 * this class adds its own set. Enter starts the sequence, a delayed call continues it and Exit
 * ends it, with two members carrying facts between these steps.
 */
#pragma once

#include "flow/states/result_state.h"
#include "foundation/utilities/injected.h"

namespace Game {

class AudioController;
class IChapterService;
class IInputService;
class IPlayerBehaviourService;
class IRepairItemService;
class IUnitNavigationService;
class IUnitRotationService;
class LevelsProgressionStorage;
class NewItemUnlocker;
class UnlockItemController;
class VictoryKeysAccrue;

/// Saves the won level, shows the player off, pays the keys and opens the victory window.
class VictoryState final : public ResultState {
public:
    // All references, so what is injected here has to outlive the state.
    struct Services {
        AudioController& audio;
        IRepairItemService& repairItems;
        IInputService& input;
        IChapterService& chapterService;
        IPlayerBehaviourService& playerBehaviour;
        IUnitNavigationService& navigation;
        IUnitRotationService& rotation;
        VictoryKeysAccrue& keysAccrue;
        LevelsProgressionStorage& wins;
        NewItemUnlocker& itemUnlocker;
        UnlockItemController& itemController;
    };

    VictoryState(Injected<ResultServices> result, Injected<Services> services)
        : ResultState(result), _services(services) {}

    void Enter(IState* from) override;
    void Exit(IState* to) override;

private:
    void PlayerHunterVictory();
    void PlayerVictimVictory();
    void PickKey();
    void ShowNextScreen();

    Services _services;
    // Filled by Enter, then read by PickKey and ShowNextScreen.
    ConfigureResultData _resultData;
    // Set by Enter before the win is saved, used by Exit to pick the next level.
    bool _currentLevelWasCompletedPreviously = false;
};

}  // namespace Game
