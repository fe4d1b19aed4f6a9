#pragma once

#include <utility>
#include <vector>

#include "flow/daily_rewards/daily_reward_load_model.h"
#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the calendar of daily rewards.
struct DailyRewardScreenData final : IPresenterData {
    explicit DailyRewardScreenData(std::vector<DailyRewardLoadModel> rewardModels)
        : RewardModels(std::move(rewardModels)) {}

    std::vector<DailyRewardLoadModel> RewardModels;  ///< The days of the current week.
};

}  // namespace Game
