/*
 * Checks how a number of wins turns into progress towards the next skin, and how the view plays
 * that progress. The first half is arithmetic over a config read from text. The second spawns a
 * view, runs engine time and reads the percentage it shows.
 */
#include "flow/flow_types.h"
#include "flow/unlock/unlock_item_view.h"
#include "flow/unlock/unlock_items_progression_storage.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using UnlockItemsTest = Testing::EngineTest;

// Ids are places in the category, so the skins won by progression are 1, 3 and 4, and a and c are
// passed over. They are reached at 3, 3 + 5 = 8 and 8 + 5 = 13 wins.
TEST_F(UnlockItemsTest, TheFirstSkinTakesThreeWinsAndEachLaterOneFive) {
    const UnlockItemsProgressionStorage storage(
        *Engine::ConfigReader::Read<ShopConfig>(Engine::Json::Parse(R"({"categoriesData": [
            {"category": "Hunter", "itemsCollection": {"items": [{"name": "h"}]}},
            {"category": "Victim", "itemsCollection": {"items": [
                {"name": "a"}, {"name": "b", "unlockByProgression": true},
                {"name": "c"}, {"name": "d", "unlockByProgression": true},
                {"name": "e", "unlockByProgression": true}]}}]})")));
    constexpr ItemCategory Victim = ItemCategory::Victim;

    // The fill runs from the share before the last win to the share after it, and both ends are
    // equal when nothing was just won. For 8 wins that is (7 - 3) / 5 = 0.8 up to 1. At 3 wins the
    // flag decides: just won, skin 1 is still filling up; otherwise skin 3 begins at 0.
    const struct {
        int wins;
        bool hasJustWon;
        int id;
        FloatRange fill;
    } cases[] = {
        {0, false, 1, {0, 0}},
        {1, true, 1, {0, 1 / 3.0f}},
        {2, false, 1, {2 / 3.0f, 2 / 3.0f}},
        {3, true, 1, {2 / 3.0f, 1}},
        {3, false, 3, {0, 0}},
        {4, true, 3, {0, 0.2f}},
        {8, true, 3, {0.8f, 1}},
        {13, true, 4, {0.8f, 1}},
    };
    for (const auto& [wins, hasJustWon, id, fill] : cases) {
        SCOPED_TRACE(Engine::Format("{0} wins, just won: {1}", wins, hasJustWon));
        const auto item = storage.GetItemToUnlockData(Victim, wins, hasJustWon);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Id, id);
        EXPECT_EQ(item->Progression, fill);
    }
    EXPECT_EQ(storage.GetUnlockLevel(Victim, "e"), 13);
    // At 13 wins the last skin is offered just while its win is fresh, and from 14 on there is
    // nothing left. Hunter's one skin is not won by progression, so that category has nothing even
    // at 0.
    EXPECT_FALSE(storage.HasItemToUnlock(Victim, 13, false));
    EXPECT_FALSE(storage.HasItemToUnlock(Victim, 14, true));
    EXPECT_FALSE(storage.HasItemToUnlock(ItemCategory::Hunter, 0, false));
}

TEST_F(UnlockItemsTest, TheFillWaitsThenRunsAndGivesWayToANewPicture) {
    // The view is created from its name in the JSON, so its type has to be registered before
    // Spawn.
    RegisterFlowTypes(Engine::TypeTable::Get());
    Engine::SceneObject& object = Spawn(R"({
        "components": {"Image": {}, "UnlockItemView": {"itemBackground": ".", "itemFill": ".",
                       "progressionText": "Percent", "claimedText": "Claimed"}},
        "children": [{"name": "Percent", "components": {"Text": {}}},
                     {"name": "Claimed", "components": {"Text": {}}}]})");
    auto& view = object.RequireComponent<UnlockItemView>();
    const auto& percent = object.Find("Percent")->RequireComponent<Engine::Text>();

    view.Load({.currentFillAmount = 2 / 3.0f});
    view.UpdateFillWithAnimation({2 / 3.0f, 1});
    // The fill has not moved after 0.4 s. Two thirds is 66.67 percent, shown as 66, so the number
    // is cut rather than rounded.
    RunSeconds(0.4);
    EXPECT_EQ(percent.GetText(), "66%");
    RunSeconds(0.7);
    EXPECT_EQ(percent.GetText(), "100%");

    view.UpdateFillWithAnimation({0, 1});
    // Load must end the fill that was just started; otherwise the text would have run on to 100%
    // after two seconds.
    view.Load({.currentFillAmount = 0.2f});
    RunSeconds(2);
    EXPECT_EQ(percent.GetText(), "20%");
}

}  // namespace
}  // namespace Game
