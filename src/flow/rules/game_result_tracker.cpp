/*
 * Turns repairs, deaths, the hidden room and the timer into task counts and the signals `OnWon`
 * and `OnLost`. Which events matter depends on the player's role, which is looked up anew at each
 * check. `Load` resets the counts and starts listening to deaths and the timer, and `Clear` ends
 * only that listening, so the results can still be read afterwards.
 */
#include "flow/rules/game_result_tracker.h"

#include <stdexcept>

#include "foundation/extensions/collection_extensions.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/repair/repair_item_service.h"
#include "ui/timers/countdown_timer.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/player/player_service.h"
#include "units/repair/unit_repair_service.h"

namespace Game {

GameResultTracker::GameResultTracker(GameplayEvents& events,
                                     Engine::Named<CountdownTimer, "GameplayTimer"> timer,
                                     IRepairItemService& repairItemService,
                                     IPlayerService& playerService, IHunterService& hunterService,
                                     IVictimService& victimService,
                                     IUnitHealthService& healthService,
                                     IUnitRepairService& repairService)
    : _events(events),
      _timer(*timer),
      _repairItemService(repairItemService),
      _playerService(playerService),
      _hunterService(hunterService),
      _victimService(victimService),
      _healthService(healthService),
      _repairService(repairService) {
    // These two subscriptions are made once and `Clear` leaves them alone, unlike those that
    // `Load` makes for each match.
    repairItemService.OnItemRepairFinished.Subscribe(this, &GameResultTracker::UpdateRepairItems);
    events.HiddenRoomEntered.Subscribe(this, &GameResultTracker::Win);
}

void GameResultTracker::Load(int passLevelItemsCount, int totalTasksCount) {
    // Drops the subscriptions of a previous match, so that loading twice in a row doesn't leave
    // two of each.
    Clear();
    _healthService.OnUnitDied.Subscribe(this, &GameResultTracker::UnitDiedHandler);
    _timer.OnFinished.Subscribe(this, &GameResultTracker::TimerElapsedEventHandler);

    _killPlayersToPassLevel = passLevelItemsCount;
    _tasksCompletedCount = 0;
    _wasResurrected = false;
    // The flags get this fixed size whatever `totalTasksCount` is, so `SetTaskComplete` accepts
    // indices 0 to 4.
    _tasksCompleted.assign(DEFAULT_TASKS_CAPACITY, false);
    _totalTasksCount = totalTasksCount;

    _unitMap.clear();
    if (IsPlayerHunter()) {
        for (const UnitId victimId : _victimService.Units()) {
            // The size before insertion serves as the index, so the victims get 0, 1, 2 and so on
            // in the service's order.
            _unitMap.emplace(victimId, int(_unitMap.size()));
        }
    }
}

void GameResultTracker::Clear() {
    _healthService.OnUnitDied.Unsubscribe(this);
    _timer.OnFinished.Unsubscribe(this);
}

float GameResultTracker::LevelTasksProgression() const {
    return _totalTasksCount == 0 ? 0.0f : float(_tasksCompletedCount) / float(_totalTasksCount);
}

void GameResultTracker::Lost(Game::LoseCause cause) {
    // Stored before the signal, because listeners read the cause while handling it.
    _loseCause = cause;
    OnLost();
}

void GameResultTracker::SetTaskComplete(int taskIndex, bool value) {
    if (taskIndex < 0 || taskIndex >= int(_tasksCompleted.size())) {
        throw std::out_of_range(Engine::Format("Task index {0} is out of range", taskIndex));
    }
    _tasksCompleted[std::size_t(taskIndex)] = value;
}

bool GameResultTracker::IsPlayerHunter() const {
    return _hunterService.IsHunter(_playerService.PlayerId());
}

void GameResultTracker::UpdateRepairItems(RepairItemId itemId) {
    const UnitId playerId = _playerService.PlayerId();
    // An item counts once for the player, and only if it is available to them.
    if (!_repairItemService.IsAvailableForPlayer(itemId) ||
        ListExtensions::Contains(_repairService.GetRepairedItems(playerId), itemId)) {
        return;
    }
    _repairService.AddRepairedItem(playerId, itemId);
    // The old count is the index: the third repair sets flag 2 and leaves the count at 3.
    SetTaskComplete(_tasksCompletedCount++, true);
}

void GameResultTracker::UnitDiedHandler(UnitId unitId) {
    // The player's own death loses in either role. Other deaths matter only to a hunter.
    if (unitId == _playerService.PlayerId()) {
        Lost(LoseCause::Death);
    } else if (IsPlayerHunter()) {
        CheckResultForPlayerHunter(unitId);
    }
}

void GameResultTracker::CheckResultForPlayerHunter(UnitId victimId) {
    IncrementTasksCompleted();
    // Testing for exactly 0 announces the pass once: with 3 needed, the third kill reaches 0 and a
    // fourth goes on to -1. That is why the timer's handler tests for `<= 0`.
    if (--_killPlayersToPassLevel == 0) {
        _events.LevelPassed.Execute();
    }
    // Set before a possible win, so that its listeners see the final flags.
    SetTaskComplete(_unitMap.at(victimId), true);
    if (_healthService.AliveUnits().empty()) {
        Win();
    }
}

void GameResultTracker::TimerElapsedEventHandler() {
    if (IsPlayerHunter() && _killPlayersToPassLevel <= 0) {
        Win();
    } else {
        Lost(LoseCause::Time);
    }
}

}  // namespace Game
