/*
 * Follows the reward calendar over simulated days, from opening and claiming to the change of week
 * and the reading of stored records. Each StartOn restarts the engine with a given date and
 * rebuilds the shop and the calendar, while the preferences carry the state from one start to the
 * next. The tests then read the week as a short string, with one letter for each day.
 */
#include "flow/daily_rewards/daily_rewards.h"

#include "engine/platform/preferences.h"
#include "flow/shop/shop_data_storage.h"
#include "support/engine_test.h"

namespace Game {
namespace {

class DailyRewardsTest : public Testing::EngineTest {
public:
    /// Starts the game again on that day of January.
    void StartOn(int day) {
        // The calendar goes before the restart, ahead of the shop and the data it was built from,
        // which Start replaces.
        calendar.reset();
        Restart([day](Engine::RuntimeSettings& settings) {
            settings.wallClock = Engine::WallClock::Simulated({2030, 1, day});
        });
        Start();
    }

    void Start() {
        shopConfig = Engine::LoadAsset<ShopConfig>("configs/shop/shop_config.json");
        data = Engine::LoadAsset<DailyRewardsData>("configs/daily_rewards/daily_rewards_data.json");
        shop.emplace(*shopConfig);
        calendar.emplace(*data, *shop);
    }

    // The record has to be in place before the calendar is constructed. The day is the 10th, so a
    // record dated 2030-01-10 counts as last active today.
    void StartWith(std::string_view record) {
        Engine::Preferences::Get().SetString("DailyRewardsSaveState", record);
        StartOn(10);
    }

    /// A letter for each day: Available, Claimed, claimed Today, or a dot for a later one.
    std::string Week() {
        std::string week;
        for (const DailyRewardLoadModel& model : calendar->CreateItemsModels()) {
            // The state's number picks the letter: 0 is A, 1 a dot, 2 C and 3 T. Reordering the
            // enum would garble the string.
            week += "A.CT"[int(model.State)];
        }
        return week;
    }

    void Claim(std::size_t day) { calendar->CreateItemsModels().at(day).TakeReward(); }

    Engine::Asset<ShopConfig> shopConfig;
    Engine::Asset<DailyRewardsData> data;
    std::optional<ShopDataStorage> shop;
    std::optional<DailyRewards> calendar;
};

TEST_F(DailyRewardsTest, TheFirstRunOffersNothing) {
    // Start alone stays in the first run of the engine. StartOn goes through a restart and so
    // counts as a later run, which is why tests that claim rewards begin with it.
    Start();
    EXPECT_FALSE(calendar->HasReward());
    StartOn(7);
    EXPECT_TRUE(calendar->HasReward());
}

TEST_F(DailyRewardsTest, EachDayOpensOneMoreUntilOneIsMissed) {
    StartOn(1);
    Claim(0);
    // Compares the whole text, so the field names, their order and the date format are part of the
    // check.
    EXPECT_EQ(Engine::Preferences::Get().GetString("DailyRewardsSaveState"),
              R"({"additionalDays":0,"lastActiveDate":"2030-01-01","currentWeek":0,)"
              R"("todayClaimIndex":0,"availableToClaim":[]})");

    // Unclaimed days stay open while each visit follows on the next day. The visit on day 1 with
    // the clock set back changes nothing, and day 4 still counts as the day after 3. Day 5 is
    // missed, so day 6 starts a fresh week.
    const std::pair<int, const char*> visits[] = {
        {1, "T......"}, {2, "CA....."}, {3, "CAA...."}, {1, "CAA...."},  // The clock was set back.
        {4, "CAAA..."}, {6, "A......"},
    };
    for (const auto& [day, week] : visits) {
        StartOn(day);
        EXPECT_EQ(Week(), week) << "on day " << day;
    }
}

TEST_F(DailyRewardsTest, ANewWeekDropsWhatWasLeftAndTheLastWeekRepeats) {
    StartOn(1);
    for (int week = 0; week < 3; ++week) {
        // The first day is already open, and six steps open the other six. The seventh step starts
        // a new week and drops all the unclaimed days.
        for (int day = 0; day < 6; ++day) {
            calendar->NextDay();
        }
        EXPECT_EQ(Week(), "AAAAAAA");
        calendar->NextDay();
        EXPECT_EQ(Week(), "A......");
        // The index goes from 0 to 1 in the first round and stays there, as 1 is the last week.
        EXPECT_EQ(calendar->CurrentWeek(), 1);
    }
}

TEST_F(DailyRewardsTest, ADayPaysOnceAndItsSkinIsOwnedAtOnce) {
    StartWith(R"({"lastActiveDate": "2030-01-10", "todayClaimIndex": 6, "availableToClaim": [6]})");
    int payments = 0;
    calendar->OnFeedbackRequested.Subscribe(this, [&] { ++payments; });
    const DailyRewardLoadModel lastDay = calendar->CreateItemsModels().back();
    ASSERT_FALSE(shop->IsItemPurchased(lastDay.Info.reward));

    // Both calls go through the same model, made before the first claim, so the calendar itself
    // has to notice the repeat.
    lastDay.TakeReward();
    lastDay.TakeReward();

    EXPECT_EQ(payments, 1);
    EXPECT_TRUE(shop->IsItemPurchased(lastDay.Info.reward));
    EXPECT_FALSE(calendar->HasReward());
}

TEST_F(DailyRewardsTest, ARecordThatDoesNotFitFallsBack) {
    // An unreadable date is taken as a new day that follows on: days 0 and 1 count as claimed and
    // day 2 opens.
    StartWith(R"({"lastActiveDate": "Wednesday", "todayClaimIndex": 1, "availableToClaim": []})");
    EXPECT_EQ(Week(), "CCA....");

    // Week 9 becomes 1, and claim index 11 becomes 6, the last day. Of the open days just 2 is
    // kept, so claiming it leaves no reward.
    StartWith(R"({"lastActiveDate": "2030-01-10", "currentWeek": 9, "todayClaimIndex": 11,
                  "availableToClaim": [2, 11, -1]})");
    EXPECT_EQ(calendar->CurrentWeek(), 1);
    EXPECT_EQ(Week(), "CCACCCT");
    Claim(2);
    EXPECT_FALSE(calendar->HasReward());
}

TEST_F(DailyRewardsTest, EveryDayOfTheContentCanBePaid) {
    Start();
    for (const DailyRewardsWeekInfo& week : data->weeks) {
        for (const DailyRewardInfo& day : week.days) {
            if (day.rewardType == DailyRewardType::Skin) {
                // GetIdByName throws for a name the shop does not have, so a misspelt skin in the
                // content fails here.
                EXPECT_NO_THROW(shop->GetIdByName(day.reward));
            } else {
                EXPECT_GT(Engine::ParseInt(day.reward), 0);
            }
        }
    }
}

}  // namespace
}  // namespace Game
