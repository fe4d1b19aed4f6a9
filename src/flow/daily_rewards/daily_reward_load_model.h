#pragma once

#include <functional>
#include <string>

#include "engine/canvas/sprite.h"

namespace Game {

enum class DailyRewardType { Coins = 0, Keys = 1, Skin = 2 };

enum class DailyRewardState {
    Available = 0,     ///< Can be claimed now.
    NotAvailable = 1,  ///< A later day.
    Claimed = 2,       ///< An earlier day that can no longer be claimed.
    TodayClaimed = 3,
};

/// One day of the calendar.
struct DailyRewardInfo {
    std::string title;  ///< If there is one, it is shown in place of the amount.
    Engine::Asset<Engine::Sprite> icon;
    DailyRewardType rewardType = DailyRewardType::Coins;
    std::string reward;  ///< The amount of coins or keys, or the shop's name for a skin.

    void Describe(Engine::Fields& fields) {
        fields("title", title);
        fields("icon", icon);
        fields("rewardType", rewardType);
        fields("reward", reward);
    }
};

/// One day, as the dialog shows it.
struct DailyRewardLoadModel {
    std::function<void()> TakeReward;  ///< Empty unless the day is `Available`.
    DailyRewardState State = DailyRewardState::NotAvailable;
    DailyRewardInfo Info;
    int Day = 0;  ///< Counted from 1.
};

}  // namespace Game
