#pragma once

#include "flow/chapters/key_slots.h"
#include "flow/states/configure_result_data.h"
#include "gameplay/game_mode.h"

namespace Game {

class ChaptersLevelsDataHolder;
class ConsumablesEventsChannel;
class GameResultTracker;
class KeysGiveAway;

/// Pays the keys of a won match into the wallet. Each of a level's keys pays once.
class VictoryKeysAccrue {
public:
    static constexpr int ADDITIONAL_GOAL_TASKS = 5;

    VictoryKeysAccrue(KeysGiveAway& keysGiveAway, ChaptersLevelsDataHolder& chapters,
                      GameResultTracker& tracker, ConsumablesEventsChannel& channel)
        : _keysGiveAway(keysGiveAway), _chapters(chapters), _tracker(tracker), _channel(channel) {}

    /// Notes in `result` which keys were won now, and which before.
    void TryAccrue(ConfigureResultData& result, GameMode role);

private:
    LevelKeyInfo Accrue(KeyRewardPlacement placement);

    KeysGiveAway& _keysGiveAway;
    ChaptersLevelsDataHolder& _chapters;
    GameResultTracker& _tracker;
    ConsumablesEventsChannel& _channel;
};

}  // namespace Game
