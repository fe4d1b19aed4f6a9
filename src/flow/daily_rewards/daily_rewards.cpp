/*
 * Moves a calendar of rewards forward by comparing today's date with the saved date of its last
 * move, and hands out the days that are open. The constructor fits the saved record to the
 * calendar and then refreshes it. The list of claimable days decides what CreateItemsModels
 * offers, and a claim goes back through the callback in the model. Today's date is read once at
 * construction, so within a run only NextDay moves it.
 */
#include "flow/daily_rewards/daily_rewards.h"

#include <algorithm>

#include "engine/core/application.h"
#include "flow/shop/shop_data_storage.h"
#include "foundation/saves/data_saver.h"

namespace Game {

void DailyRewardsSaveState::Describe(Engine::Fields& fields) {
    fields("additionalDays", additionalDays);
    fields("lastActiveDate", lastActiveDate);
    fields("currentWeek", currentWeek);
    fields("todayClaimIndex", todayClaimIndex);
    fields("availableToClaim", availableToClaim);
}

DailyRewards::DailyRewards(const DailyRewardsData& data, ShopDataStorage& shopDataStorage)
    : _data(data),
      _shopDataStorage(shopDataStorage),
      _cachedToday(Engine::Time::UtcNow().GetDate()),
      _state(DataSaver::Get(DailyRewardsSaveState{.lastActiveDate = _cachedToday.ToString()})) {
    FitStateToCalendar();
    RefreshAvailability();
}

bool DailyRewards::HasReward() const {
    return !_state.availableToClaim.empty() && Engine::Application::Get().startCount > 1;
}

Engine::Date DailyRewards::Today() const {
    return Engine::Date::FromDays(_cachedToday.DaysSince1970() + _state.additionalDays);
}

int DailyRewards::CurrentWeek() const {
    // The stored week may run past the end. With 3 weeks, a stored 3 reads as 2, so the last week
    // repeats.
    return std::clamp(_state.currentWeek, 0, int(_data.weeks.size()) - 1);
}

void DailyRewards::RefreshAvailability() {
    UpdateClaimAvailability();
    OnAvailabilityRefreshed();
}

std::vector<DailyRewardLoadModel> DailyRewards::CreateItemsModels() {
    std::vector<DailyRewardLoadModel> models;
    for (const DailyRewardInfo& info : Days()) {
        const int day = int(models.size());
        DailyRewardLoadModel model{.State = GetItemState(day), .Info = info, .Day = day + 1};
        if (model.State == DailyRewardState::Available) {
            model.TakeReward = [self = Engine::Handle(this), day] { self->TakeReward(day); };
        }
        models.push_back(std::move(model));
    }
    return models;
}

void DailyRewards::NextDay() {
    // Storing the date before shifting it makes the difference exactly one day, so the refresh
    // opens one day and saves.
    _state.lastActiveDate = Today().ToString();
    ++_state.additionalDays;
    RefreshAvailability();
}

void DailyRewards::UnlockSkin(const std::string& skinName) {
    _shopDataStorage.PurchaseItem(skinName);
}

const std::vector<DailyRewardInfo>& DailyRewards::Days() const {
    return _data.weeks[std::size_t(CurrentWeek())].days;
}

// The record may date from a calendar with more weeks or days than this one has.
void DailyRewards::FitStateToCalendar() {
    constexpr int MostAdditionalDays = 36500;  // Keeps the date within what can be saved.
    _state.additionalDays = std::clamp(_state.additionalDays, 0, MostAdditionalDays);
    _state.currentWeek = CurrentWeek();
    const int lastDay = int(Days().size()) - 1;
    _state.todayClaimIndex = std::clamp(_state.todayClaimIndex, 0, lastDay);
    // A day outside the week would get no model, yet would keep HasReward true.
    std::erase_if(_state.availableToClaim, [lastDay](int day) { return day < 0 || day > lastDay; });
}

void DailyRewards::UpdateClaimAvailability() {
    // A date that cannot be read counts as yesterday.
    const std::optional<Engine::Date> lastActive = Engine::Date::Parse(_state.lastActiveDate);
    const std::int64_t daysPassed =
        lastActive ? Today().DaysSince1970() - lastActive->DaysSince1970() : 1;
    // The same day again, or a clock that was set back, changes nothing.
    if (daysPassed <= 0) {
        return;
    }

    if (daysPassed > 1) {
        StartWeek();
    } else if (_state.todayClaimIndex + 1 >= int(Days().size())) {
        ++_state.currentWeek;
        StartWeek();
    } else {
        // Unclaimed days stay in the list: with day 1 still open and day 2 the latest, it goes
        // from {1} to {1, 3}.
        _state.availableToClaim.push_back(++_state.todayClaimIndex);
    }
    _state.lastActiveDate = Today().ToString();
    DataSaver::Save(_state);
}

void DailyRewards::StartWeek() {
    _state.todayClaimIndex = 0;
    _state.availableToClaim = {0};
}

DailyRewardState DailyRewards::GetItemState(int day) const {
    // Checked first, because an earlier day that is still unclaimed, or today's own, would
    // otherwise show as claimed.
    if (std::ranges::count(_state.availableToClaim, day) > 0) {
        return DailyRewardState::Available;
    }
    if (day == _state.todayClaimIndex) {
        return DailyRewardState::TodayClaimed;
    }
    return day < _state.todayClaimIndex ? DailyRewardState::Claimed
                                        : DailyRewardState::NotAvailable;
}

void DailyRewards::TakeReward(int day) {
    // Taking the day off the list first means a second call from the same model stops here and
    // pays nothing.
    if (std::erase(_state.availableToClaim, day) == 0) {
        return;  // The model is out of date.
    }
    DataSaver::Save(_state);

    const DailyRewardInfo& info = Days()[std::size_t(day)];
    if (info.rewardType == DailyRewardType::Skin) {
        UnlockSkin(info.reward);
    }
    OnFeedbackRequested(info, day);
    RefreshAvailability();
}

}  // namespace Game
