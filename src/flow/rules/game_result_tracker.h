#pragma once

#include <map>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/signal.h"
#include "gameplay/repair/repair_item_id.h"
#include "units/core/unit_id.h"

namespace Game {

class CountdownTimer;
class GameplayEvents;
class IHunterService;
class IPlayerService;
class IRepairItemService;
class IUnitHealthService;
class IUnitRepairService;
class IVictimService;

enum class LoseCause { Death = 0, Time = 1 };

/// Counts a match's tasks and says when it is won or lost; acting on that is for others.
///
/// A victim wins by entering the hidden room. A hunter wins by catching everyone, or by having
/// caught enough when time runs out. The counts stay readable until the next `Load`.
class GameResultTracker final : public Engine::Owner {
public:
    static constexpr int DEFAULT_TASKS_CAPACITY = 5;

    GameResultTracker(GameplayEvents& events, Engine::Named<CountdownTimer, "GameplayTimer"> timer,
                      IRepairItemService& repairItemService, IPlayerService& playerService,
                      IHunterService& hunterService, IVictimService& victimService,
                      IUnitHealthService& healthService, IUnitRepairService& repairService);

    /// Arms it for a match whose units exist. `passLevelItemsCount` is the kills a hunter needs.
    void Load(int passLevelItemsCount, int totalTasksCount = DEFAULT_TASKS_CAPACITY);
    /// Stops listening to the timer and to deaths.
    void Clear();

    /// Of the last loss.
    Game::LoseCause LoseCause() const { return _loseCause; }
    /// The player was brought back from the dead in this match. No rule does so at present.
    bool WasResurrected() const { return _wasResurrected; }
    /// A victim's repairs, or a hunter's kills.
    int TasksCompletedCount() const { return _tasksCompletedCount; }
    int TotalTasksCount() const { return _totalTasksCount; }
    /// A victim's fill from the front; a hunter has one for each victim.
    const std::vector<bool>& TasksCompleted() const { return _tasksCompleted; }
    /// From 0 to 1.
    float LevelTasksProgression() const;

    void Win() { OnWon(); }
    void Lost(Game::LoseCause cause);
    void IncrementTasksCompleted() { ++_tasksCompletedCount; }
    /// Throws for an index outside the flags.
    void SetTaskComplete(int taskIndex, bool value);

    Engine::Signal<> OnWon;
    Engine::Signal<> OnLost;

private:
    bool IsPlayerHunter() const;
    void UpdateRepairItems(RepairItemId itemId);
    void UnitDiedHandler(UnitId unitId);
    void CheckResultForPlayerHunter(UnitId victimId);
    void TimerElapsedEventHandler();

    GameplayEvents& _events;
    CountdownTimer& _timer;
    IRepairItemService& _repairItemService;
    IPlayerService& _playerService;
    IHunterService& _hunterService;
    IVictimService& _victimService;
    IUnitHealthService& _healthService;
    IUnitRepairService& _repairService;

    std::map<UnitId, int> _unitMap;  ///< Each victim's task, in a hunter's match.
    std::vector<bool> _tasksCompleted;
    int _killPlayersToPassLevel = 3;
    int _tasksCompletedCount = 0;
    int _totalTasksCount = 0;
    bool _wasResurrected = false;
    Game::LoseCause _loseCause = Game::LoseCause::Death;
};

}  // namespace Game
