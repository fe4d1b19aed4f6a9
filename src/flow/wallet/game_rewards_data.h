#pragma once

#include "engine/core/fields.h"

namespace Game {

/// The coins that the result windows pay.
struct GameRewardsData {
    int KillCoinsRewardCount = 0;      ///< For each kill.
    int TotalCoinsRewardForTasks = 0;  ///< Shared out among a victim's tasks.

    void Describe(Engine::Fields& fields) {
        fields("killCoinsRewardCount", KillCoinsRewardCount);
        fields("totalCoinsRewardForTasks", TotalCoinsRewardForTasks);
    }
};

}  // namespace Game
