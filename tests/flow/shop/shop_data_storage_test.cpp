/*
 * Checks how the ownership of skins is created, stored and brought back when the stored record and
 * the shop config disagree. A test writes a record under the category's name, constructs a storage
 * from the config and asks it what is owned, selected or partly unlocked. Flawed configs are
 * refused earlier, while they are being read.
 */
#include "flow/shop/shop_data_storage.h"

#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace Game {
namespace {

class ShopDataStorageTest : public Testing::EngineTest {
public:
    // Wraps the given items in a single Victim category, so Hunter has no data in these tests.
    static Engine::Asset<ShopConfig> Config(const std::string& items) {
        return Engine::ConfigReader::Read<ShopConfig>(Engine::Json::Parse(
            R"({"categoriesData": [{"category": "Victim", "itemsCollection": {"items": [)" + items +
            "]}}]}"));
    }
    static void Store(std::string_view record) {
        Engine::Preferences::Get().SetString("Victim", record);
    }

    const Engine::Asset<ShopConfig> config = Config(R"(
        {"name": "free"},
        {"name": "coins", "unlockShopItemCondition": "Currency"},
        {"name": "ads", "unlockShopItemCondition": "Ads"})");
};

TEST_F(ShopDataStorageTest, FirstStartOwnsAndWearsTheFreeSkin) {
    const ShopDataStorage storage(*config);

    // Constructing the storage is enough to write the record. State 2 marks an owned skin, and the
    // free one gets it without a purchase.
    EXPECT_EQ(Engine::Preferences::Get().GetString("Victim"),
              R"({"selectedItemName":"free","itemsUnlockedInfo":[],"itemsUnlockData":[)"
              R"({"name":"free","unlockItemState":2,"adsWatchedCount":0},)"
              R"({"name":"coins","unlockItemState":0,"adsWatchedCount":0},)"
              R"({"name":"ads","unlockItemState":0,"adsWatchedCount":0}]})");
    EXPECT_EQ(storage.GetShopItemData(ItemCategory::Hunter, 0), nullptr);
    EXPECT_THROW(storage.GetIdByName("nobody"), std::out_of_range);
}

TEST_F(ShopDataStorageTest, ARecordOfOtherSkinsKeepsWhatStillExists) {
    // Entries are matched by name, not by place: coins is third here but second in the config. The
    // skin called gone is dropped and the selection falls back to free, which is owned although
    // the record does not list it.
    Store(R"({"selectedItemName": "gone", "itemsUnlockData": [
        {"name": "ads", "unlockItemState": 0, "adsWatchedCount": 2},
        {"name": "gone", "unlockItemState": 2}, {"name": "coins", "unlockItemState": 2}]})");

    const ShopDataStorage storage(*config);

    EXPECT_EQ(storage.GetSelectedName(ItemCategory::Victim), "free");
    EXPECT_EQ(storage.Count(ItemCategory::Victim), 3);
    EXPECT_TRUE(storage.IsItemPurchased("free"));
    EXPECT_TRUE(storage.IsItemPurchased("coins"));
    EXPECT_FALSE(storage.IsItemPurchased("ads"));
    EXPECT_EQ(storage.GetAdsWatchedCount("ads"), 2);
}

TEST_F(ShopDataStorageTest, TheEarlierFormIsReadByPlaceAndOnlyOnce) {
    // These entries have no names and are matched by place: free, coins, ads. The fourth has no
    // skin to go to and is dropped.
    Store(R"({"itemsUnlockedInfo": [{"unlockItemState": 2}, {"unlockItemState": 2},
        {"adsWatchedCount": 1}, {"unlockItemState": 2}]})");
    // Reads the old form, raises the count from 1 to 2 and is destroyed at the end of the line.
    // Were the old form read again by the next storage, the count would be back at 1.
    ShopDataStorage(*config).AddAdsWatchedCount("ads");

    const ShopDataStorage storage(*config);

    EXPECT_EQ(storage.GetSelectedName(ItemCategory::Victim), "free");
    EXPECT_TRUE(storage.IsItemPurchased("coins"));
    EXPECT_EQ(storage.GetAdsWatchedCount("ads"), 2);
}

TEST_F(ShopDataStorageTest, AConfigWithoutSkinsOrWithTwinsIsRefused) {
    // No storage is made here: the error comes from reading the config.
    EXPECT_THAT(Testing::ErrorOf([] { Config(""); }), testing::HasSubstr("at least one skin"));
    EXPECT_THAT(Testing::ErrorOf([] { Config(R"({"name": "a"}, {"name": "a"})"); }),
                testing::HasSubstr("two skins"));
}

}  // namespace
}  // namespace Game
