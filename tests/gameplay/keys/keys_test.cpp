/*
 * Plays matches and checks how a key is earned, who carries it and how often it pays into the
 * wallet. Victims earn it by repairing tasks and hunters by killing, and in one chapter it lies on
 * the ground. Accrue settles a picked key and reports the outcome, so a second call shows whether
 * it pays again.
 */
#include "flow/wallet/player_data_storage.h"
#include "gameplay/consumables/consumable.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/keys/keys_give_away.h"
#include "gameplay/keys/victory_keys_accrue.h"
#include "gameplay/match_test.h"
#include "units/status/unit_key_service.h"

namespace Game {
namespace {

constexpr int AdditionalGoalChapter = 2;
constexpr int GroundKeysChapter = 3;

class KeysTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Get<GameplayEvents>().KeyDropped.Subscribe(this, [this] { ++dropped; });
    }

    static int Keys() { return Get<PlayerDataStorage>().GetValue(ConsumableType::Key); }
    static bool HasKey(UnitId unit) { return Get<IUnitKeyService>().HasKey(unit); }

    // Repairs the tasks from the first index up to, but not including, the second, so calls can
    // follow on: 0 to 2, then 2 to 3. A failed assertion ends this helper but not the test that
    // called it.
    void DoTasks(int from, int to) {
        for (int i = from; i < to; ++i) {
            ASSERT_TRUE(Repair(Get<IRepairItemService>().RepairItemsForPlayer()[i]));
        }
        RunSeconds(1.0);
    }

    static ConfigureResultData Accrue(GameMode role) {
        ConfigureResultData result;
        Get<VictoryKeysAccrue>().TryAccrue(result, role);
        return result;
    }

    static void KillOne() { Kill(Get<IUnitHealthService>().AliveUnits().back()); }
    static UnitId FirstVictim() { return Get<IVictimService>().Units().front(); }

    int dropped = 0;
};

TEST_F(KeysTest, TheLastTaskGivesTheKeyWhichPaysOnce) {
    StartMatch();
    DoTasks(0, 2);
    EXPECT_FALSE(HasKey(Player()));
    EXPECT_EQ(Accrue(GameMode::Victim).RoleKeyInfo, LevelKeyInfo::None);

    DoTasks(2, 3);
    EXPECT_TRUE(HasKey(Player()));
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(Accrue(GameMode::Victim).RoleKeyInfo, LevelKeyInfo::Picked);
    // The first call paid, so the second reports a key already received and the wallet stays at
    // one.
    EXPECT_EQ(Accrue(GameMode::Victim).RoleKeyInfo, LevelKeyInfo::Received);
    EXPECT_EQ(Keys(), 1);

    LeaveMatch();
    StartMatch();
    EXPECT_FALSE(Get<KeysGiveAway>().IsKeyPicked());
    EXPECT_FALSE(HasKey(Player()));
}

TEST_F(KeysTest, WithAnAdditionalGoalTheFourthTaskOpensTheDoorAndTheFifthPaysAgain) {
    StartMatch(GameMode::Victim, AdditionalGoalChapter);
    DoTasks(0, 4);
    EXPECT_TRUE(HasKey(Player()));
    EXPECT_EQ(Accrue(GameMode::Victim).AdditionalGoalKeyInfo, LevelKeyInfo::None);
    DoTasks(4, 5);
    EXPECT_EQ(Accrue(GameMode::Victim).AdditionalGoalKeyInfo, LevelKeyInfo::Picked);
    // The calls above check the additional goal alone; two keys in the wallet show that the role
    // key was paid too.
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(dropped, 0);
}

TEST_F(KeysTest, AQuickHunterFindsTheKeyOnTheLastVictimAndIsPaidForIt) {
    StartMatch(GameMode::Hunter);
    for (int kills = 1; kills <= 4; ++kills) {
        KillOne();
        // KillOne takes from the back of the living, so the front victim is the last of five and
        // gets the key at the fourth kill.
        EXPECT_EQ(HasKey(FirstVictim()), kills == 4);
    }
    KillOne();
    RunSeconds(3.0);
    EXPECT_EQ(Keys(), 1);
    EXPECT_TRUE(Get<ChaptersLevelsDataHolder>().GetLevelKeysPicked(0)[KeySlot::Hunter]);
}

TEST_F(KeysTest, LateInTheMatchTheSecondKillBringsTheKey) {
    StartMatch(GameMode::Hunter);
    RunSeconds(31.0);
    KillOne();
    EXPECT_EQ(dropped, 0);
    KillOne();
    ASSERT_TRUE(HasKey(FirstVictim()));
    Kill(FirstVictim());
    RunSeconds(1.0);
    EXPECT_TRUE(HasKey(Player()));
    // The hunter already has the key, so a further kill must not drop a second one.
    KillOne();
    EXPECT_EQ(dropped, 1);
}

TEST_F(KeysTest, AKeyFromTheGroundPaysOnceEvenAcrossARestart) {
    StartMatch(GameMode::Victim, GroundKeysChapter, 1);
    const auto keys = Engine::FindObjectsOfType<KeyItem>();
    ASSERT_EQ(keys.size(), 2u);
    const Vec3 left = keys[0]->GetTransform().Position();
    Stand(keys[1]->GetTransform().Position(), left);
    RunSeconds(0.2);
    // Received on the first call means that the key was paid for when it was picked up.
    EXPECT_EQ(Accrue(GameMode::Victim).AdditionalGoalSecondKeyInfo, LevelKeyInfo::Received);

    Restart();
    Boot();
    StartMatch(GameMode::Victim, GroundKeysChapter, 1);
    EXPECT_EQ(Keys(), 1);
    ASSERT_EQ(Engine::FindObjectsOfType<KeyItem>().size(), 1u);
    // The position was copied before the restart, so it can tell that the key which remains is the
    // one left lying.
    EXPECT_EQ(Engine::FindObjectOfType<KeyItem>()->GetTransform().Position(), left);
}

TEST_F(KeysTest, ACoinIsMultipliedAndPickedOnce) {
    StartMatch();
    auto& wallet = Get<PlayerDataStorage>();
    const int before = wallet.GetValue(ConsumableType::Coins);
    wallet.SetCoinsMultiplier(3);
    const Engine::Handle<Engine::SceneObject> coin = PutInYard("templates/pickups/coin.json");
    Stand(Yard, Vec3::Zero);
    RunSeconds(0.1);
    EXPECT_FALSE(coin);
    EXPECT_TRUE(IsSounding(AudioType::Coin));
    // With a multiplier of 3, a coin worth 5 pays 15.
    EXPECT_EQ(wallet.GetValue(ConsumableType::Coins) - before, 15);
}

}  // namespace
}  // namespace Game
