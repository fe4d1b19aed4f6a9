/*
 * Checks the attack service over simulated time: when a swing lands, whom it hits, and what
 * happens when it is cancelled or the level changes under it. The fixture adds a player hunter,
 * then records the target of each hit and counts the ended swings. Tests place victims round the
 * origin, activate the attack and run the clock across the moment of the blow. Distances and times
 * are chosen just inside or outside the limits, so small changes in tuning can break them.
 */
#include "engine/render/cameras/camera_noise.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "units/attack/unit_attack_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_invisible_service.h"
#include "units/units_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

/// The player is a hunter at the origin, facing +z.
class AttackTest : public Testing::UnitsTest {
protected:
    AttackTest() {
        attack.OnUnitAttacked.Subscribe(
            this, [this](const AttackResponse& response) { hit.push_back(response.TargetId); });
        attack.OnUnitAttackEnded.Subscribe(this, [this] { ++endCount; });
    }

    IUnitAttackService& attack = Get<IUnitAttackService>();
    IUnitHealthService& health = Get<IUnitHealthService>();
    IUnitNavigationService& navigation = Get<IUnitNavigationService>();
    // Initialized after the services above, and before the constructor body subscribes. As the
    // first unit it takes id 0, so the first victim is "Unit [1]".
    const UnitId hunter = AddPlayer(GameMode::Hunter);
    std::vector<UnitId> hit;
    int endCount = 0;
};

TEST_F(AttackTest, HitsAtTheClipsEventAndRestsAfterTheBlow) {
    const UnitId victim = AddVictim({0, 0, 1.5f});
    attack.ActivateAttack(hunter);
    // A second activation is refused with an exception instead of restarting the swing.
    EXPECT_THROW(attack.ActivateAttack(hunter), std::invalid_argument);
    EXPECT_EQ(Testing::ErrorOf([&] { attack.ActivateAttack(victim); }),
              "Unit [1] is not supported!");

    RunSeconds(0.45);
    EXPECT_THAT(hit, IsEmpty());
    EXPECT_TRUE(navigation.IsSlowMotion(hunter));
    // The blow falls between 0.45 and 0.55 s, and the slow motion ends with it.
    RunSeconds(0.1);
    EXPECT_THAT(hit, ElementsAre(victim));
    EXPECT_FALSE(navigation.IsSlowMotion(hunter));
    EXPECT_EQ(attack.TryGetLastHitDirection(victim), Vec3::Forward);

    RunSeconds(1.4);
    EXPECT_TRUE(health.IsAlive(victim));
    // The attack repeats without a new activation. The victim survives the first blow and dies of
    // the second, between 1.95 and 2.15 s; with nobody left to hit, the count of ended swings
    // stays at two.
    RunSeconds(0.2);
    EXPECT_FALSE(health.IsAlive(victim));
    RunSeconds(3.0);
    EXPECT_EQ(endCount, 2);
}

TEST_F(AttackTest, HitsWhoeverWasInReachAtEitherEndOfTheSwing) {
    const UnitId arriving = AddVictim({0, 0, 9});
    const UnitId leaving = AddVictim({0, 0, 2});
    const UnitId vanishing = AddVictim({0.5f, 0, 1});
    const UnitId removed = AddVictim({-0.5f, 0, 1});
    // These two bystanders mark the limits: 2.1 is just too far ahead, where 2 is in reach, and
    // 1.1 across for 1 ahead, about 48 degrees, is too far aside.
    AddVictim({0, 0, 2.1f});
    AddVictim({1.1f, 0, 1});
    attack.ActivateAttack(hunter);
    RunSeconds(0.2);

    // The height of 3 does not matter: reach is measured on the ground.
    navigation.SetPosition(arriving, {0, 3, 1});
    navigation.SetPosition(leaving, {0, 0, 9});
    Get<IUnitInvisibleService>().AddInvisibleSource(this, vanishing);
    Get<IVictimService>().Remove(removed);
    RunSeconds(0.4);
    // Those in reach when the swing began come first, then those who arrived. A victim that has
    // turned invisible or been removed meanwhile is dropped.
    EXPECT_THAT(hit, ElementsAre(leaving, arriving));
}

TEST_F(AttackTest, ADeathMayClearTheLevelInTheMiddleOfABlow) {
    const UnitId first = AddVictim({0, 0, 1});
    const UnitId second = AddVictim({0, 0, 1.8f});
    // One point of damage beforehand makes the next blow deadly for this victim.
    health.TryApplyDamage({hunter, first, 1});
    // The handler runs inside the blow and removes attacker and victims alike, so the service must
    // not go on to the second target, although it stood in reach at 1.8.
    health.OnUnitDied.Subscribe(this, [&] {
        Get<IPlayerService>().Remove();
        Get<IVictimService>().Remove(first);
        Get<IVictimService>().Remove(second);
    });
    attack.ActivateAttack(hunter);
    RunSeconds(1.0);
    EXPECT_THAT(hit, ElementsAre(first));
    EXPECT_EQ(CountOf<UnitView>(), 0);
}

TEST_F(AttackTest, ACancelledSwingEndsTheSlowMotionAndTheBulge) {
    auto& post = Get<IPostProcessorService>();
    post.SetGameplayProfile();
    const auto& lens = *post.TryGetVolumeComponent<Engine::LensDistortion>();
    Spawn(R"({"components": {"CameraKillAnimation": {}}})");
    AddVictim({0, 0, 1});
    attack.ActivateAttack(hunter);
    RunSeconds(0.3);
    EXPECT_TRUE(lens.active);
    EXPECT_FLOAT_EQ(lens.intensity, -0.75f);

    // Cancelled at 0.3 s, before the blow is due: no hit and no ended signal may follow.
    attack.DeactivateAttack(hunter);
    RunSeconds(1.0);
    EXPECT_THAT(hit, IsEmpty());
    EXPECT_EQ(endCount, 0);
    EXPECT_FALSE(navigation.IsSlowMotion(hunter));
    EXPECT_FALSE(lens.active);
}

TEST_F(AttackTest, StillHitsWhenActivatedWithNoSkinShown) {
    const UnitId victim = AddVictim({0, 0, 1});
    Get<IUnitSkinService>().SwitchSkinType(hunter, SkinType::None);
    attack.ActivateAttack(hunter);
    // Earlier than the 0.45 s at which a swing with a skin has still not landed, so the blow
    // cannot be waiting for a skin.
    RunSeconds(0.4);
    EXPECT_THAT(hit, ElementsAre(victim));
}

TEST_F(AttackTest, TheTongueAimsBeyondItsReachAndHitsSooner) {
    const UnitId victim = AddVictim({2, 0, 4});
    const Engine::Transform& tongue = ViewOf(hunter).Find("Stretch")->GetTransform();
    attack.SwitchToRangeAttack(hunter);
    attack.ActivateAttack(hunter);
    // The victim is about 4.47 away: near enough to aim at, too far to hit. Moved to about 3.64,
    // it is hit within 0.4 s.
    RunSeconds(1.0);
    EXPECT_THAT(hit, IsEmpty());
    EXPECT_THAT(tongue.Forward(), IsNear(Vec3{2, 0, 4}.Normalized(), 0.01f));

    navigation.SetPosition(victim, {-1, 0, 3.5f});
    RunSeconds(0.4);
    EXPECT_THAT(hit, ElementsAre(victim));
    // With the target behind the hunter, the tongue swings back to straight ahead.
    navigation.SetPosition(victim, {0, 0, -3});
    RunSeconds(0.4);
    EXPECT_THAT(tongue.Forward(), IsNear(Vec3::Forward, 0.01f));
}

TEST_F(AttackTest, OnlyThePlayersSwingsShakeTheCameraAndASecondProlongsIt) {
    const auto& noise = Spawn(R"({"components": {"CameraNoise": {},
        "CameraShake": {"amplitude": 2, "frequency": 9, "duration": 0.3}}})")
                            .RequireComponent<Engine::CameraNoise>();
    // The test raises the signal itself, so no real swing is needed; id 7 belongs to nobody here.
    attack.OnUnitAttackEnded(UnitId{7});
    EXPECT_EQ(noise.AmplitudeGain(), 0.0f);
    for (int swing = 0; swing < 2; ++swing) {
        attack.OnUnitAttackEnded(hunter);
        RunSeconds(0.2);
        EXPECT_EQ(noise.AmplitudeGain(), 2.0f);
    }
    // The second swing came at 0.2 s and lasts 0.3 s, so the shake is still on at 0.4 s and over
    // by 0.55 s.
    RunSeconds(0.15);
    EXPECT_EQ(noise.AmplitudeGain(), 0.0f);
}

}  // namespace
}  // namespace Game
