/*
 * Lets the player repair an item, disturbs the work and checks what becomes of progress, sound and
 * events. SetUp starts a match and records the item service's events in three fields, which the
 * tests compare with the state of the item. BeginRepair brings a lever to the half-way point and
 * keeps its id, so that a test can go on from there.
 */
#include "gameplay/match_test.h"
#include "gameplay/repair/repair_item.h"

namespace Game {
namespace {

class RepairRulesTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        StartMatch();
        Items().OnItemRepairStarted.Subscribe(this, [this] { ++started; });
        Items().OnItemRepairInterrupted.Subscribe(this, [this] { ++interrupted; });
        Items().OnItemRepairProgressChanged.Subscribe(
            this, [this](RepairItemId, float value) { progress = value; });
    }

    static IRepairItemService& Items() { return Get<IRepairItemService>(); }

    RepairItem& BeginRepair() {
        RepairItem& item = PutInYard("templates/repair/lever.json").RequireComponent<RepairItem>();
        id = Items().Register(item);
        Approach(id);
        // An expectation, since a fatal assertion can't be used in a function that returns a
        // value.
        EXPECT_TRUE(RunUntil([this] { return progress >= 0.5f; }, 2.0));
        EXPECT_TRUE(IsSounding(AudioType::Performing));
        return item;
    }

    RepairItemId id;
    int started = 0;
    int interrupted = 0;
    float progress = 0.0f;
};

TEST_F(RepairRulesTest, ItemsAreSharedBetweenThePlayerAndTheBots) {
    const auto tasks = Items().RepairItemsForPlayer();
    ASSERT_EQ(tasks.size(), 4u) << "three tasks and the door";
    EXPECT_EQ(tasks.back(), Items().RepairItems().back());

    const Vec3 firstTask = Items().GetPosition(tasks[0]);
    IRepairItemService::Ids forBots;
    // Each item found is excluded from the next search until none is left. The bots' share and the
    // player's tasks must then add up to the whole list.
    while (const auto next = Items().TryGetClosest(firstTask, forBots)) {
        EXPECT_FALSE(Items().IsAvailableForPlayer(*next));
        forBots.push_back(*next);
    }
    ASSERT_EQ(forBots.size() + tasks.size(), Items().RepairItems().size());
    EXPECT_EQ(Items().TryGetRandom(forBots), std::nullopt);
    EXPECT_TRUE(Items().TryGetRandom(Items().RepairItems())) << "too many exclusions are ignored";
    EXPECT_FALSE(Repair(forBots[0]));

    ASSERT_TRUE(Repair(tasks[0]));
    EXPECT_EQ(Items().TryGetClosest(firstTask), tasks[0]) << "what is finished goes to the bots";
    EXPECT_TRUE(Items().IsAvailableForPlayer(tasks[0]));

    LeaveMatch();
    StartMatch();
    // Ids go on rising from match to match, so an old id can't name a new item.
    EXPECT_GT(Items().RepairItems().front(), tasks.back());
    EXPECT_EQ(Items().GetItemTask(tasks[0]), "");
}

TEST_F(RepairRulesTest, LookingAwayRunsBackByAWholeRepairInASecond) {
    BeginRepair();
    Stand(PlayerPosition(), Yard + Vec3::Forward * 10.0f);
    RunSeconds(0.3);
    // Progress falls by 1 in a second, so 0.3 seconds take 0.5 down to 0.2. The interruption is
    // reported later, once nothing is left.
    EXPECT_NEAR(progress, 0.2f, 0.06f);
    EXPECT_FALSE(IsSounding(AudioType::Performing));
    EXPECT_EQ(interrupted, 0);

    RunSeconds(0.4);
    EXPECT_EQ(interrupted, 1);
    EXPECT_TRUE(Repair(id));
    EXPECT_EQ(started, 2);
}

TEST_F(RepairRulesTest, LeavingOrDyingLosesAllProgress) {
    const RepairItem& item = BeginRepair();
    Stand(Yard + Vec3::Forward * 5.0f, Yard);
    RunSeconds(0.1);
    EXPECT_EQ(interrupted, 1);
    EXPECT_EQ(item.Progression(), 0.0f);

    Approach(id);
    RunSeconds(0.6);
    EXPECT_TRUE(IsSounding(AudioType::Performing));
    Kill(Player());
    // No time passes after the kill, so progress and sound must end within that call.
    EXPECT_EQ(item.Progression(), 0.0f);
    EXPECT_FALSE(IsSounding(AudioType::Performing));
}

TEST_F(RepairRulesTest, NothingIsRepairedThroughAWall) {
    id = Items().Register(PutInYard("templates/repair/lever.json").RequireComponent<RepairItem>());
    Spawn(R"({"position": [200, 1.5, 0.8], "layer": "InnerWall",
              "components": {"BoxCollider": {"size": [4, 3, 0.25]}}})");
    EXPECT_FALSE(Repair(id));
}

TEST_F(RepairRulesTest, ClearingFromAnEventStopsTheRepairQuietly) {
    BeginRepair();
    // Empties the service while it is reporting progress, so it must cope with losing its items in
    // the middle of an update.
    Items().OnItemRepairProgressChanged.Subscribe(this, [] { Items().Clear(); });
    RunSeconds(0.2);
    EXPECT_FALSE(Items().HasItem(id));
    EXPECT_EQ(interrupted, 0);
    EXPECT_FALSE(IsSounding(AudioType::Performing));
}

TEST_F(RepairRulesTest, ADestroyedItemIsLeftAlone) {
    BeginRepair().GetObject().Destroy();
    RunSeconds(2.0);
    // Two seconds would be enough to finish the other half, so a value still near 0.5 shows that
    // work on the item has stopped.
    EXPECT_LT(progress, 0.6f);
    EXPECT_EQ(Items().GetPosition(id), Vec3::Zero);
    EXPECT_NE(Items().TryGetClosest(Vec3::Zero), id);
}

}  // namespace
}  // namespace Game
