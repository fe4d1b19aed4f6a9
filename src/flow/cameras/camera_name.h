/*
 * Lists the names by which cameras are found and switched.
 */
#pragma once

namespace Game {

enum class CameraName {
    Menu = 0,
    Game = 1,
    Finish = 2,
    GameOver = 3,
    PlayerDeath = 4,
    PlayerHunterGameOver = 5,
};

}  // namespace Game
