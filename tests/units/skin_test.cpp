/*
 * Exercises the looks of a unit through its life: loading a skin, switching it, freezing, dying as
 * a ragdoll and going back for reuse. Views outlive the units that wear them, so several tests
 * remove one unit and inspect the view that the next one receives. What a former wearer left
 * behind, such as ice, a slowed animator or fallen bones, would show up there.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "units/attack/unit_attack_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/skins/ragdoll_view.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_freeze_service.h"
#include "units/units_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkinTest : public Testing::UnitsTest {
protected:
    static std::string MaterialOf(UnitId id) {
        return ViewOf(id).Find("Body")->RequireComponent<Engine::Renderer>().Materials()[0]->Name();
    }

    // Initialised after the base constructor has bound and started the services, so resolving here
    // works.
    IUnitSkinService& skins = Get<IUnitSkinService>();
};

TEST_F(SkinTest, ArrivesWithItsMaterialsAndIsHiddenUntilThen) {
    const UnitId id = AddVictim({}, "painted");
    EXPECT_FALSE(skins.AnySkinSelected(id));
    EXPECT_EQ(CountOf<SkinView>(), 0);
    ASSERT_TRUE(RunUntil([&] { return skins.AnySkinSelected(id); }));
    EXPECT_EQ(MaterialOf(id), "TestPaint");
    EXPECT_EQ(CountOf<SkinView>(), 1);
}

TEST_F(SkinTest, AnAbandonedOrFailedLoadGivesItsViewsBack) {
    int changes = 0;
    skins.OnUnitSkinChanged.Subscribe(this, [&] { ++changes; });
    // Removed before its skin has arrived, so the load finishes, if at all, for a unit that is
    // gone.
    Get<IVictimService>().Remove(AddVictim({}, "painted"));
    const UnitId broken = AddVictim({}, "broken");
    RunFrames(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unlisted")));
    EXPECT_EQ(changes, 0);

    AddVictim();
    // Inactive views count too. A single one means that neither the abandoned nor the failed load
    // kept a view, and the plain victim wears the only one there is.
    EXPECT_EQ(Engine::FindObjectsOfType<RagdollView>(Engine::Search::IncludeInactive).size(), 1u);
    Get<IVictimService>().Remove(broken);
}

TEST_F(SkinTest, WhileNothingIsShownBonesComeFromTheLastView) {
    const UnitId id = AddVictim();
    skins.SwitchSkinType(id, SkinType::Hands);
    skins.SwitchSkinType(id, SkinType::None);
    EXPECT_EQ(CountOf<SkinView>(), 0);
    auto& animation = Get<IUnitAnimationService>();
    EXPECT_TRUE(animation.GetBone(id, Engine::HumanoidBone::RightHand)
                    .IsChildOf(ViewOf(id).Find("TestHands")->GetTransform()));
    // A bone that the last view lacks is reported by name instead of coming back null.
    EXPECT_EQ(Testing::ErrorOf([&] { animation.GetBone(id, Engine::HumanoidBone::Hips); }),
              "Bone [Hips] not found");
}

TEST_F(SkinTest, AViewReleasedWhileFrozenComesBackThawed) {
    const UnitId first = AddVictim();
    const std::string plain = MaterialOf(first);
    Get<IUnitFreezeService>().Freeze(first);
    EXPECT_EQ(MaterialOf(first), "TestIce");
    // Nothing thaws the victim first, so releasing the view has to restore its material and
    // animator speed.
    Get<IVictimService>().Remove(first);

    const UnitId second = AddVictim();
    EXPECT_EQ(MaterialOf(second), plain);
    EXPECT_EQ(ViewOf(second).GetComponentInChildren<Engine::Animator>()->Speed(), 1.0f);
}

TEST_F(SkinTest, AKilledVictimThawsFallsAwayFromTheBlowAndIsPutBackTogether) {
    const UnitId victim = AddVictim({0, 0, 1.5f});
    // Held past the victim's removal on purpose: the view is reused, and the same head bone is
    // measured standing, fallen and standing again.
    const auto& body = *ViewOf(victim).GetComponentInChildren<RagdollView>();
    const Engine::Transform& head = *body.GetBone(Engine::HumanoidBone::Head);
    const float standingHeight = head.Position().y;
    Get<IUnitFreezeService>().Freeze(victim);
    Get<IUnitOutlineService>().EnableOutline(victim);
    EXPECT_TRUE(body.GetComponent<Engine::Outline>()->IsEnabled());
    // One call has to be enough for both blows that a victim dies of.
    Get<IUnitAttackService>().ActivateAttack(AddHunter());
    ASSERT_TRUE(RunUntil([&] { return !Get<IUnitHealthService>().IsAlive(victim); }));

    RunSeconds(3.0);
    EXPECT_FALSE(Get<IUnitFreezeService>().IsFrozen(victim));
    EXPECT_FALSE(body.GetComponent<Engine::Outline>()->IsEnabled());
    EXPECT_LT(head.Position().y, 0.5f);
    // The hunter strikes from z = 0 and the victim stood at z = 1.5, so a head beyond 2 has fallen
    // away from the blow.
    EXPECT_GT(head.Position().z, 2.0f);

    Get<IVictimService>().Remove(victim);
    const UnitId next = AddVictim({5, 0, 5});
    // Without the same view the height check below would say nothing about the ragdoll's recovery.
    ASSERT_EQ(ViewOf(next).GetComponentInChildren<RagdollView>(), &body);
    RunSeconds(1.0);
    EXPECT_THAT(head.Position(), Testing::IsNear(Vec3{5, standingHeight, 5}, 0.1f));
}

TEST_F(SkinTest, ATongueOnItsWayInComesOutAgain) {
    auto& attack = Get<IUnitAttackService>();
    const UnitId hunter = AddHunter();
    const Engine::SceneObject& tongue = *ViewOf(hunter).Find("Stretch");
    EXPECT_FALSE(tongue.IsActiveInHierarchy());
    attack.SwitchToRangeAttack(hunter);
    attack.SwitchToMeleeAttack(hunter);
    // Short enough to catch the tongue while it is still going in. The end of that withdrawal must
    // not hide or shrink it once range attack is chosen again.
    RunSeconds(0.2);
    attack.SwitchToRangeAttack(hunter);
    RunSeconds(1.0);
    EXPECT_TRUE(tongue.IsActiveInHierarchy());
    EXPECT_EQ(tongue.GetTransform().LocalScale(), Vec3::One);
}

}  // namespace
}  // namespace Game
