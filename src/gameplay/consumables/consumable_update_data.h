#pragma once

namespace Game {

enum class ConsumableType { Coins = 0, Key = 1 };

/// Where a gain happened.
enum class ConsumablePickPlacement { Gameplay = 0, ResultScreen = 1, Menu = 2 };

/// A gain of coins or keys, or their new total.
struct ConsumableUpdateData {
    static constexpr int NoIndex = -1;

    ConsumableType Type = ConsumableType::Coins;
    int Count = 0;
    int Index = NoIndex;  ///< Which of the level's ground keys it is.
    bool FromAds = false;
    ConsumablePickPlacement Placement = ConsumablePickPlacement::Gameplay;
    bool Animate = true;
};

}  // namespace Game
