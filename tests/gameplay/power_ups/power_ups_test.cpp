/*
 * Use creates a power-up on the player's own spot, so that it is picked up within a moment, and
 * RunOut waits until no timer is left. The match tests read the result from unit services, a
 * shared material or counts of scene objects, while the effect lasts and after its end. Walls and
 * doors are set up in the empty yard, where Passes walks the player into them. The last test needs
 * no match and works on the stored counts alone.
 */
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/outline.h"
#include "gameplay/match_test.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "ui/power_ups/power_up_view.h"
#include "units/status/unit_freeze_service.h"
#include "units/status/unit_invisible_service.h"

namespace Game {
namespace {

using enum PowerUpType;

class PowerUpsTest : public MatchTest {
protected:
    void Use(PowerUpType type) {
        Get<PowerUpsHolder>().CreatePowerUp(type, PlayerPosition(), Quat::Identity);
        RunSeconds(0.1);
    }

    static int TimerCount() { return int(Engine::FindObjectsOfType<PowerUpTimer>().size()); }
    // Returns at once if no timer runs, so Use must come first. A timer that lasts longer than 13
    // seconds fails the test.
    void RunOut() {
        ASSERT_TRUE(RunUntil([] { return TimerCount() == 0; }, 13.0));
    }

    static float PlayerSpeed() { return Get<IUnitNavigationService>().GetSpeed(Player()); }
    static bool IsInvisible() { return Get<IUnitInvisibleService>().IsInvisible(Player()); }
    // Reads the loaded asset, not a wall in the scene, so it relies on the loader handing out the
    // same instance that the game fades.
    static float WallAlpha() {
        return Engine::LoadAsset<Engine::Material>("materials/levels/offices_inner_wall.json")
            ->MainColor()
            .a;
    }
    static int FrozenCount() {
        return int(std::ranges::count_if(Get<IVictimService>().Units(), [](UnitId victim) {
            return Get<IUnitFreezeService>().IsFrozen(victim);
        }));
    }
    static int OutlineCount() {
        return int(std::ranges::count_if(Engine::FindObjectsOfType<Engine::Outline>(),
                                         &Engine::Outline::IsEnabled));
    }
    static int CountShown(std::string_view name) {
        return int(std::ranges::count_if(
            Engine::FindObjectsOfType<Engine::Transform>(),
            [name](const Engine::Transform* each) { return each->GetObject().Name() == name; }));
    }

    /// Whether the player can walk through the middle of the yard.
    bool Passes(Engine::SceneObject& obstacle) {
        Stand(Yard + Vec3::Forward, Yard);
        Walk(-Vec3::Forward, 0.8f);
        // Clears the spot for the next obstacle, so each obstacle can be tried once.
        obstacle.SetActive(false);
        // The obstacle stands at z = 0 and the player starts at z = 1, so a negative z means that
        // the player got through.
        return PlayerPosition().z < 0.0f;
    }
    static Engine::SceneObject& Wall(const std::string& layer) {
        return Spawn(R"({"position": [200, 1.5, 0], "layer": ")" + layer +
                     R"(", "components": {"BoxCollider": {"size": [6, 3, 0.3]}}})");
    }
};

TEST_F(PowerUpsTest, SpeedNeverAddsUpAndReturnsExactly) {
    StartMatch();
    const float speed = PlayerSpeed();
    for (int round = 0; round < 2; ++round) {
        Use(Speed);
        RunSeconds(5.0);
        Use(Speed);
        RunSeconds(11.0);
        // The first boost is over 16 seconds old by now, so the second must be the one that
        // counts. A speed of 4 gives 5, not the 6.25 of two boosts on top of each other.
        EXPECT_FLOAT_EQ(PlayerSpeed(), speed * 1.25f) << "the second has a fresh countdown";
        EXPECT_EQ(TimerCount(), 1);
        RunOut();
        EXPECT_EQ(PlayerSpeed(), speed);
    }
}

TEST_F(PowerUpsTest, AGhostPassesInnerWallsOnly) {
    StartMatch();
    Use(AstralStep);
    EXPECT_LT(WallAlpha(), 0.5f);
    EXPECT_TRUE(Passes(Wall("InnerWall")));
    EXPECT_FALSE(Passes(Wall("Default")));
    EXPECT_FALSE(Passes(PutInYard("templates/repair/exit_door.json")));
    EXPECT_FALSE(Passes(PutInYard("templates/repair/train_door.json")));
    RunOut();
    EXPECT_EQ(WallAlpha(), 1.0f);
    EXPECT_FALSE(Passes(Wall("InnerWall")));
}

TEST_F(PowerUpsTest, AGhostCaughtInAWallComesOutOfIt) {
    StartMatch();
    Use(AstralStep);
    Wall("InnerWall");
    // The wall is 0.3 thick around z = 0, so the player is inside it when the ghost state ends.
    Stand(Yard + Vec3::Forward * 0.03f, Vec3::Zero);
    RunOut();
    Walk(Vec3::Forward, 0.5f);
    // Either side will do, hence the absolute value; the height check rules out being lifted on
    // top.
    EXPECT_GT(std::abs(PlayerPosition().z), 0.4f);
    EXPECT_NEAR(PlayerPosition().y, 0.0f, 0.1f);
}

TEST_F(PowerUpsTest, InvisibilityBeginsAndEnds) {
    StartMatch();
    Use(Invisibility);
    EXPECT_TRUE(IsInvisible());
    EXPECT_TRUE(IsSounding(AudioType::BoosterActivate));
    RunOut();
    EXPECT_FALSE(IsInvisible());
    EXPECT_TRUE(IsSounding(AudioType::BoosterEnd));
}

TEST_F(PowerUpsTest, XRayOutlinesTheLiving) {
    StartMatch(GameMode::Hunter);
    Kill(Get<IVictimService>().Units().front());
    Use(XRay);
    EXPECT_EQ(OutlineCount(), 4);
    RunOut();
    EXPECT_EQ(OutlineCount(), 0);
}

TEST_F(PowerUpsTest, FreezingHoldsTheVictimsUntilTheyDieOrItEnds) {
    StartMatch(GameMode::Hunter);
    Use(Freezing);
    EXPECT_EQ(FrozenCount(), 5);
    Kill(Get<IVictimService>().Units().front());
    RunSeconds(3.0);
    EXPECT_EQ(FrozenCount(), 4);
    EXPECT_EQ(CountShown("Rime"), 4);
    RunOut();
    EXPECT_EQ(FrozenCount(), 0);
    EXPECT_EQ(CountShown("Rime"), 0);
}

TEST_F(PowerUpsTest, TheRangeAttackCatchesFromAfarWhileItLasts) {
    StartMatch(GameMode::Hunter);
    // StartMatch switched the hunter's attack off, and here the player is the hunter.
    Get<IUnitAttackService>().ActivateAttack(Player());
    const auto catchesFromAfar = [this] {
        const UnitId victim = Get<IUnitHealthService>().AliveUnits().front();
        // Runs at each poll, since the victim may move. It tries twelve directions, 30 degrees
        // apart, and puts the player 3.5 units away in the first with 4 units clear of walls. If
        // none is clear, the player stays put.
        const auto isCaught = [victim] {
            const Vec3 position = Get<IUnitNavigationService>().GetPosition(victim);
            for (float yaw = 0.0f; yaw < 360.0f; yaw += 30.0f) {
                const Vec3 away = Quat::Euler(0.0f, yaw, 0.0f) * Vec3::Forward;
                if (!Engine::Physics::Raycast({position + Vec3::Up, away}, 4.0f,
                                              Engine::LayerMask::Of({"Default", "InnerWall"}))) {
                    Stand(position + away * 3.5f, position);
                    break;
                }
            }
            return !Get<IUnitHealthService>().IsAlive(victim);
        };
        return RunUntil(isCaught, 4.0);  // Time for two blows.
    };
    Use(RangeAttack);
    EXPECT_TRUE(catchesFromAfar());
    // Waits far from the level, so that no victim is caught before the boost has ended.
    Stand(Yard, Vec3::Zero);
    RunOut();
    EXPECT_FALSE(catchesFromAfar());
}

TEST_F(PowerUpsTest, AMatchThatEndsAmidBoostersLeavesTheNextOneClean) {
    StartMatch();
    const float speed = PlayerSpeed();
    for (const PowerUpType type : {AstralStep, Speed, Invisibility}) {
        Use(type);
    }
    EXPECT_EQ(CountShown("PickEffect"), 3);
    LeaveMatch();
    EXPECT_EQ(WallAlpha(), 1.0f);

    StartMatch(GameMode::Hunter);
    for (const PowerUpType type : {XRay, RangeAttack, Freezing}) {
        Use(type);
    }
    Get<IPlayerService>().Remove();
    // No frame runs after the removal, so the effects must end within that call.
    EXPECT_EQ(FrozenCount() + OutlineCount() + CountShown("Rime"), 0);
    Enter<LobbyState>();
    RunSeconds(0.5);

    StartMatch();
    EXPECT_EQ(PlayerSpeed(), speed);
    EXPECT_FALSE(IsInvisible());
    EXPECT_EQ(TimerCount() + CountShown("PickEffect"), 0);
    Use(Speed);
    EXPECT_EQ(CountShown("PickEffect"), 1);
}

using PowerUpsStockTest = Testing::EngineTest;

TEST_F(PowerUpsStockTest, AStockThatLacksOrRepeatsAKindIsMended) {
    // Type 2 appears twice and the first entry wins: 4 less the one used leaves 3. Type 0 stays at
    // zero, while a missing kind such as Freezing is given 1.
    Engine::Preferences::Get().SetString(
        "PowerUpsSaveKey",
        R"({"saveData": [{"type": 2, "count": 4}, {"type": 0, "count": 0}, {"type": 2, "count": 9}]})");
    PowerUpsDataStorage stock;
    stock.Initialize();
    EXPECT_FALSE(stock.TryUsePowerUp(Speed));
    EXPECT_TRUE(stock.TryUsePowerUp(XRay));

    Restart();
    // Reads the stock back from the preferences, so the use above must have been saved.
    stock.Initialize();
    EXPECT_EQ(stock.GetCount(Speed), 0);
    EXPECT_EQ(stock.GetCount(XRay), 3);
    EXPECT_EQ(stock.GetCount(Freezing), 1);
}

}  // namespace
}  // namespace Game
