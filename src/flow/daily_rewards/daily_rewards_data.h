/*
 * Holds the calendar as weeks of days, and refuses to read one with an empty list at either level.
 */
#pragma once

#include <vector>

#include "flow/daily_rewards/daily_reward_load_model.h"

namespace Game {

struct DailyRewardsWeekInfo {
    std::vector<DailyRewardInfo> days;

    void Describe(Engine::Fields& fields) {
        fields.Required("days", days);
        // DailyRewards clamps day indices to the range from 0 to size - 1, which an empty week
        // would turn upside down.
        if (fields.IsReading() && days.empty()) {
            throw Engine::DataError("a week needs at least one day");
        }
    }
};

/// The calendar. Its last week repeats for ever.
class DailyRewardsData final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("weeks", weeks);
        if (fields.IsReading() && weeks.empty()) {
            throw Engine::DataError("the calendar needs at least one week");
        }
    }

    std::vector<DailyRewardsWeekInfo> weeks;
};

}  // namespace Game
