#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace Game {

/// The saved balance.
struct PlayerData {
    int moneyCount = 0;
    int keysCount = 0;

    void Describe(Engine::Fields& fields) {
        fields("moneyCount", moneyCount);
        fields("keysCount", keysCount);
    }
};

/// What has been gained since the lobby was last entered. It is not saved.
struct GameplayPlayerData {
    int moneyCount = 0;
    int keysCount = 0;
};

/// A player's skins by index, for each role.
struct PlayerSkinsData {
    int seekerSelected = 0;
    int hiderSelected = 0;
    std::vector<int> seekerUnlocked{0};
    std::vector<int> hiderUnlocked{0};
};

}  // namespace Game
