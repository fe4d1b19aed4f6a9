#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "flow/daily_rewards/daily_rewards_data.h"

namespace Game {

class ShopDataStorage;

struct DailyRewardsSaveState {
    int additionalDays = 0;      ///< Added to the real date by the developer panel.
    std::string lastActiveDate;  ///< The day on which the calendar last moved: "2031-07-04".
    int currentWeek = 0;
    int todayClaimIndex = 0;
    std::vector<int> availableToClaim{0};  ///< Days of the week, from 0.

    void Describe(Engine::Fields& fields);
};

/// The calendar of rewards. Each new day opens the next one, and those left unclaimed stay open
/// until the week ends. Missing a whole day starts the week over.
class DailyRewards final : public Engine::Owner {
public:
    DailyRewards(const DailyRewardsData& data, ShopDataStorage& shopDataStorage);

    /// Never in the first run after installation.
    bool HasReward() const;
    /// The UTC date on which this run began.
    Engine::Date Today() const;
    int CurrentWeek() const;

    void RefreshAvailability();
    /// The days of the current week.
    std::vector<DailyRewardLoadModel> CreateItemsModels();
    /// Pretends that a day has passed.
    void NextDay();
    void UnlockSkin(const std::string& skinName);

    Engine::Signal<> OnAvailabilityRefreshed;
    /// That day, from 0, was claimed. A skin is owned by now; coins and keys are the listener's to
    /// pay.
    Engine::Signal<const DailyRewardInfo&, int> OnFeedbackRequested;

private:
    const std::vector<DailyRewardInfo>& Days() const;
    void FitStateToCalendar();
    void UpdateClaimAvailability();
    void StartWeek();
    DailyRewardState GetItemState(int day) const;
    void TakeReward(int day);

    const DailyRewardsData& _data;
    ShopDataStorage& _shopDataStorage;
    Engine::Date _cachedToday;
    DailyRewardsSaveState _state;
};

}  // namespace Game
