/*
 * Checks the wallet's balances, what it announces on its channel and when it writes to the store.
 * The fixture records each announced total, while Stored looks at the saved state through a
 * separate wallet.
 */
#include "flow/wallet/player_data_storage.h"

#include <tuple>

#include "support/engine_test.h"

namespace Game {
namespace {

using enum ConsumableType;
using testing::ElementsAre;

class WalletTest : public Testing::EngineTest {
protected:
    /// The type, its total, and whether the counter animates.
    using Announcement = std::tuple<ConsumableType, int, bool>;

    WalletTest() {
        // Subscribed before Initialize, which announces the starting totals without animation.
        // They are therefore the first two entries in the list.
        channel.ValueChanged.Subscribe(this, [this](const ConsumableUpdateData& total) {
            announced.emplace_back(total.Type, total.Count, total.Animate);
        });
        wallet.Initialize();
    }

    // A new wallet sees saved values and not those still held in memory. It gets its own channel,
    // so nothing it announces could reach the recorded list.
    static int Stored(ConsumableType type) {
        ConsumablesEventsChannel otherChannel;
        return PlayerDataStorage(otherChannel).GetValue(type);
    }

    ConsumablesEventsChannel channel;
    PlayerDataStorage wallet{channel};
    std::vector<Announcement> announced;
};

TEST_F(WalletTest, AnnouncesTotalsRatherThanGains) {
    channel.Picked.Execute({Coins, 5});
    channel.Picked.Execute({Coins, 7});
    channel.Picked.Execute({Key, 1});

    EXPECT_THAT(announced, ElementsAre(Announcement{Coins, 0, false}, Announcement{Key, 0, false},
                                       Announcement{Coins, 5, true}, Announcement{Coins, 12, true},
                                       Announcement{Key, 1, true}));
}

TEST_F(WalletTest, GainsReachTheStoreOnlyWithASave) {
    wallet.AddConsumable({Coins, 5}, false);
    EXPECT_EQ(Stored(Coins), 0);

    // A save writes the whole wallet, so the 5 coins added earlier without one are stored along
    // with the keys.
    wallet.AddConsumable({Key, 2}, true);
    EXPECT_EQ(Stored(Coins), 5);
    EXPECT_EQ(Stored(Key), 2);
}

TEST_F(WalletTest, ForgettingTheMatchGainsKeepsTheBalance) {
    wallet.AddConsumable({Coins, 5}, false);
    EXPECT_EQ(wallet.GameplayData().moneyCount, 5);

    // A gain counts both in the match tally and in the balance, and this clears just the tally.
    wallet.ResetGameplayData();
    EXPECT_EQ(wallet.GameplayData().moneyCount, 0);
    EXPECT_EQ(wallet.GetValue(Coins), 5);
}

TEST_F(WalletTest, SpendsDownToNothingAndNoFurther) {
    wallet.AddConsumable({Coins, 10}, true);
    // Drops the starting totals and the gain, so that what follows shows announcements from
    // spending alone.
    announced.clear();

    // Refused attempts announce nothing. Spending exactly the balance succeeds, and the new total
    // is stored without a separate save.
    EXPECT_FALSE(wallet.TryConsume(Coins, 11));
    EXPECT_FALSE(wallet.TryConsume(Key, 1));
    EXPECT_TRUE(wallet.TryConsume(Coins, 10));
    EXPECT_THAT(announced, ElementsAre(Announcement{Coins, 0, true}));
    EXPECT_EQ(Stored(Coins), 0);
    EXPECT_EQ(Testing::ErrorOf([&] { wallet.TryConsume(ConsumableType(7), 1); }),
              "Wrong ConsumableType");
}

}  // namespace
}  // namespace Game
