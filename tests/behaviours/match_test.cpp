/*
 * Plays whole units in a real level or a bare hall and judges them by what they do over simulated
 * time. A test loads its place first, then adds units, which come with their behaviour off, and
 * only then enables states, attacks or controls. After that it steps the simulation and reads
 * positions, state names and events. States are compared by name, as strings, so renaming a state
 * class breaks these tests too. Listeners are subscribed before the step that may raise their
 * event, or the event would be missed.
 */
#include <map>
#include <set>

#include "behaviours/match_fixture.h"
#include "behaviours/unit_states.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "flow/levels/gameplay_level_info.h"
#include "gameplay/repair/repair_item_service.h"
#include "units/attack/unit_attack_service.h"
#include "units/configs/unit_config.h"
#include "units/configs/unit_config_repository.h"
#include "units/core/unit_service.h"
#include "units/enemies/enemy_behaviour_service.h"
#include "units/enemies/enemy_service.h"
#include "units/footprints/footprint.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"
#include "units/reactions/unit_reaction_service.h"
#include "units/skins/skin_services.h"
#include "units/skins/skin_view.h"
#include "units/status/unit_freeze_service.h"
#include "units/status/unit_invisible_service.h"
#include "units/views/unit_view.h"

namespace Game {
namespace {

using Engine::Distance;
using Engine::HumanoidBone;
using testing::ElementsAre;
using Testing::IsNear;

// Holds no fields of its own: each helper looks its service up at the moment of the call.
class MatchTest : public MatchFixture {
protected:
    IUnitBehaviourService& Behaviours() { return Get<IUnitBehaviourService>(); }
    bool IsAlive(UnitId unitId) { return Get<IUnitHealthService>().IsAlive(unitId); }

    /// One on each start point, off to its first repair.
    std::vector<UnitId> AddVictims(const SpawnPoints& points) {
        std::vector<UnitId> victims;
        for (const auto& point : points.victimPoints) {
            victims.push_back(AddVictim(point->GetTransform().Position()));
            // Enabled one by one, while the next AddVictim still has to wait for a skin, so
            // earlier victims may be under way before the last one stands.
            Behaviours().Enable<AIVictimMoveToRepairItemState>(victims.back());
        }
        return victims;
    }

    // Wandering and striking are switched on separately. A hunter given only the wandering state
    // chases without felling anyone, which the ten-minute test relies on.
    void Unleash(UnitId hunter) {
        Behaviours().Enable<AIHunterWanderingState>(hunter);
        Get<IUnitAttackService>().ActivateAttack(hunter);
    }

    // Steps the simulation until the names match or the time runs out. A false result means the
    // whole time has passed without the state being seen, so a test can also use it to show that a
    // state does not come.
    bool Reaches(UnitId unitId, const std::string& state, double seconds) {
        return RunUntil([&] { return StateOf(unitId) == state; }, seconds);
    }

    // Compares positions on the floor plane only, so the height of an item does not count. An item
    // at (1, 1.2, 0) is 1 m from a victim at the origin and in reach, though it is about 1.56 m
    // away in space.
    std::optional<RepairItemId> ItemInReach(UnitId unitId) {
        const IRepairItemService& items = Get<IRepairItemService>();
        const std::optional<RepairItemId> item = items.TryGetClosest(PositionOf(unitId));
        // The test of the optional comes first, as there may be no item to take a position from.
        const bool isNear =
            item && Distance(items.GetPosition(*item).XZ(), PositionOf(unitId).XZ()) < 1.5f;
        return isNear ? item : std::nullopt;
    }
};

TEST_F(MatchTest, VictimsGoFromRoomToRoomAndRepairUpright) {
    // No hunter is added, so nothing drives the victims from their work.
    const std::vector<UnitId> victims = AddVictims(LoadLevel().GetSpawnPoints(GameMode::Hunter));

    // A set, so coming back to the same item counts once.
    std::map<UnitId, std::set<RepairItemId>> visited;
    for (int second = 0; second < 120; ++second) {
        // The state is looked at once a second; a repair that begins and ends between two looks is
        // not counted.
        RunSeconds(1.0);
        for (const UnitId victim : victims) {
            if (StateOf(victim) != "AIVictimRepairItemState") {
                continue;
            }
            const std::optional<RepairItemId> item = ItemInReach(victim);
            // Has to be an ASSERT, as the optional is dereferenced below.
            ASSERT_TRUE(item) << "It works at nothing, at "
                              << testing::PrintToString(PositionOf(victim));
            visited[victim].insert(*item);
            // Turning about the vertical leaves the up vector as it is; a lean forward or sideways
            // would move it.
            EXPECT_THAT(Get<IUnitRotationService>().GetRotation(victim) * Vec3::Up,
                        IsNear(Vec3::Up, 0.01f));
        }
    }
    for (const UnitId victim : victims) {
        // A victim never seen at work gets an empty set from the lookup here and fails with 0.
        EXPECT_GE(visited[victim].size(), 2u);
    }
}

TEST_F(MatchTest, TheHunterFindsChasesAndFellsAVictim) {
    const SpawnPoints& points = LoadLevel().GetSpawnPoints(GameMode::Victim);
    const UnitId hunter = AddHunter(points.hunterPoint->Position());
    AddVictims(points);
    UnitId fallen;
    // Subscribed before the hunter is let loose, so that the first death is heard. Each later
    // death overwrites the value.
    Get<IUnitHealthService>().OnUnitDied.Subscribe(this, [&](UnitId unitId) { fallen = unitId; });
    Unleash(hunter);

    ASSERT_TRUE(Reaches(hunter, "AIHunterRunToVictimState", 60.0));
    ASSERT_TRUE(RunUntil([&] { return fallen != UnitId::None; }, 60.0));
    // Copied, because another victim may die during the three seconds below and change what the
    // listener wrote.
    const UnitId victim = fallen;
    // A reference to the live bone, so the checks after the fall read its new place without asking
    // again.
    const Engine::Transform& head =
        Get<IUnitAnimationService>().GetBone(victim, HumanoidBone::Head);
    // Taken at the moment of death, when the body still has its standing height.
    EXPECT_GT(head.Position().y, 0.9f);

    RunSeconds(3.0);
    EXPECT_EQ(StateOf(victim), "VictimDeathState");
    // Bounded on both sides: a head sunk through the floor fails just as one still standing does.
    EXPECT_THAT(head.Position().y, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.8f)));
    EXPECT_LT(Distance(head.Position(), PositionOf(victim)), 3.0f);
}

TEST_F(MatchTest, NobodyIsStuckOrOffTheMeshInTenMinutes) {
    const SpawnPoints& points = LoadLevel().GetSpawnPoints(GameMode::Victim);
    // It does not strike, so all stay in the running.
    Behaviours().Enable<AIHunterWanderingState>(AddHunter(points.hunterPoint->Position()));
    AddVictims(points);

    // The place where a unit was last counted as moving, and the second at which it got there.
    struct Rest {
        Vec3 position;
        int since = 0;
    };
    std::map<UnitId, Rest> rests;
    for (int second = 0; second < 600; ++second) {
        RunSeconds(1.0);
        for (const UnitId unit : Get<IEnemyService>().Enemies()) {
            const Vec3 position = PositionOf(unit);
            ASSERT_TRUE(Engine::NavMesh::SamplePosition(position, 0.25f)) << StateOf(unit);
            // The place is renewed only after more than a metre, so pacing within a small circle
            // counts as being stuck. A unit that came to its place at second 40 passes at 59, with
            // 19, and fails at 60, with 20.
            if (Distance(position, rests[unit].position) > 1.0f) {
                rests[unit] = {position, second};
            }
            ASSERT_LT(second - rests[unit].since, 20)
                << StateOf(unit) << " at " << testing::PrintToString(position);
        }
    }
}

TEST_F(MatchTest, AVictimFleesThePlayerInFrightAndFallsToTheSecondBlow) {
    LoadHall();
    // The controls are still off, so the player stands while the victim is tested for fright.
    const UnitId hunter = AddPlayer(GameMode::Hunter, {0, 0, -13});
    const UnitId victim = AddVictim({0, 0, -9.5f});
    std::vector<ReactionType> reactions;
    Get<IUnitReactionService>().OnUnitReacted.Subscribe(
        this, [&](UnitId, ReactionType type) { reactions.push_back(type); });
    Behaviours().Enable<AIVictimRunFromHunterState>(victim);
    RunSeconds(0.8);
    // They start 3.5 m apart, so the gap has to grow by more than 1.5 m in 0.8 s.
    EXPECT_GT(Distance(PositionOf(hunter), PositionOf(victim)), 5.0f);
    // Matches the whole list: one fright, not one for each step in which the player is near.
    EXPECT_THAT(reactions, ElementsAre(ReactionType::Scared));

    Behaviours().Disable(victim);  // In the open it would keep ahead.
    int blows = 0;
    Get<IUnitAttackService>().OnUnitAttacked.Subscribe(this, [&] { ++blows; });
    EnableControls();
    Get<IUnitAttackService>().ActivateAttack(hunter);
    HoldStick({0, 1});
    EXPECT_TRUE(RunUntil(
        [&] {
            const Vec3 way = (PositionOf(victim) - PositionOf(hunter)).WithY(0.0f);
            // Turned towards the victim at each check, since the stick is only pushed forward. The
            // height is taken out of the direction first, so that the player does not tilt.
            Get<IUnitRotationService>().SetRotation(hunter, Quat::LookRotation(way));
            return !IsAlive(victim);
        },
        8.0));
    // One blow must leave the victim alive, and none may follow the deadly one.
    EXPECT_EQ(blows, 2);
}

TEST_F(MatchTest, ThePlayerOutrunsTheHunterButIsCaughtStanding) {
    LoadHall();
    const UnitId player = AddPlayer(GameMode::Victim, {0, 0, -9});
    const UnitId hunter = AddHunter({0, 0, -13});
    EnableControls();
    Unleash(hunter);
    // Comes after Unleash, which starts the hunter in wandering; this puts it into the chase
    // without waiting for it to notice the player.
    Behaviours().Enter<AIHunterRunToVictimState>(hunter);

    HoldStick({0, 1});
    RunSeconds(2.5);
    EXPECT_EQ(StateOf(hunter), "AIHunterRunToVictimState");
    // From -13 that is more than 6 m, which shows that the hunter really ran. Otherwise the gap
    // below could come from a hunter that stood still.
    EXPECT_GT(PositionOf(hunter).z, -7.0f);
    // The gap began at 4 m, so the player must have gained at least one more.
    EXPECT_GT(Distance(PositionOf(hunter), PositionOf(player)), 5.0f);

    ReleaseStick();
    EXPECT_TRUE(Reaches(player, "VictimDeathState", 4.0));
}

TEST_F(MatchTest, TheHunterWondersOnceAndThenLeavesTheDeadAndTheInvisibleAlone) {
    LoadHall();
    const UnitId victim = AddVictim({0, 0, 4});
    const UnitId unseen = AddVictim({1, 0, 6});
    // Hidden before the hunter exists, so there is no moment at which it could be seen. It stands
    // about 2.2 m from the other victim, close to where the hunter makes its kill.
    Get<IUnitInvisibleService>().AddInvisibleSource(this, unseen);
    const UnitId hunter = AddHunter({0, 0, 0});
    std::vector<ReactionType> reactions;
    Get<IUnitReactionService>().OnUnitReacted.Subscribe(
        this, [&](UnitId, ReactionType type) { reactions.push_back(type); });
    Unleash(hunter);
    Behaviours().Enter<AIHunterRunToVictimState>(hunter);

    ASSERT_TRUE(RunUntil([&] { return !IsAlive(victim); }, 3.0));
    ASSERT_TRUE(Reaches(hunter, "AIHunterLookAroundState", 3.0));
    // Runs the full 20 s. Choosing either the dead or the hidden victim as a target would bring
    // the chase state back.
    EXPECT_FALSE(Reaches(hunter, "AIHunterRunToVictimState", 20.0));
    // One question over the chase, the kill and the long search together.
    EXPECT_THAT(reactions, ElementsAre(ReactionType::Question));
}

TEST_F(MatchTest, IceHoldsAVictimInEveryLivingState) {
    const Vec3 start = LoadLevel().GetSpawnPoints(GameMode::Victim).hunterPoint->Position();
    const UnitId victim = AddVictim(start);
    // Stands a metre away with its behaviour off, so it is near to every state under test but does
    // not act.
    AddHunter(start + Vec3::Right);
    const IUnitRotationService& rotation = Get<IUnitRotationService>();

    // The states are passed as runtime types, so that one loop body serves them all.
    for (const Engine::Type state :
         {Engine::Type::Of<AIIdleVictimState>(), Engine::Type::Of<AIVictimWanderingState>(),
          Engine::Type::Of<AIVictimMoveToRepairItemState>(),
          Engine::Type::Of<AIVictimRepairItemState>(), Engine::Type::Of<AIVictimLookAroundState>(),
          Engine::Type::Of<AIVictimRunFromHunterState>()}) {
        SCOPED_TRACE(state.Name());
        Behaviours().Enable(victim, state);
        Get<IUnitFreezeService>().Freeze(victim);
        ASSERT_TRUE(Reaches(victim, "VictimFrozenState", 0.05));
        // Half a second for the victim to settle before its pose is noted; the two seconds after
        // it are what is measured.
        RunSeconds(0.5);
        const Vec3 position = PositionOf(victim);
        const Quat facing = rotation.GetRotation(victim);
        RunSeconds(2.0);
        EXPECT_THAT(PositionOf(victim), IsNear(position, 0.01f));
        EXPECT_LT(Engine::Angle(facing, rotation.GetRotation(victim)), 0.5f);

        Get<IUnitFreezeService>().Unfreeze(victim);
        // Thawing leads to wandering, whichever state the ice interrupted.
        ASSERT_TRUE(Reaches(victim, "AIVictimWanderingState", 0.05));
        // Switched off so that the next state starts from a victim without a running behaviour.
        Behaviours().Disable(victim);
    }
}

class PlayerTest : public MatchTest, public testing::WithParamInterface<GameMode> {};

TEST_P(PlayerTest, MovesByTheStickAndTurnsWithTheFinger) {
    LoadHall();
    const UnitId player = AddPlayer(GetParam(), Vec3::Zero);
    EnableControls();
    // Uses finger 1, because finger 0 belongs to the stick and may be down at the same time. The
    // way is cut into equal steps: 225 pixels in 30 frames are 7.5 a frame, in 2 frames 112.5.
    // Returns the direction in which the camera then looks.
    const auto drag = [&](Vec2 pixels, int frames) {
        const Vec2 start{800, 300};
        Engine::Input::Get().PointerDown(1, start);
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::Input::Get().PointerMove(1, start + pixels * (float(frame) / float(frames)));
            RunFrames();
        }
        Engine::Input::Get().PointerUp(1, start + pixels);
        RunFrames();
        return Get<IUnitSkinService>().GetCameraFollow(player).Rotation() * Vec3::Forward;
    };

    // The same drag gives the same turn, in however many frames it comes, standing or running.
    EXPECT_THAT(drag({225, 0}, 30), IsNear(Quat::Euler(0, 45, 0) * Vec3::Forward, 0.01f));
    // Adds to the drag before it: another 225 pixels turn from 45 to 90 degrees, and 100 pixels
    // tilt by 15.
    EXPECT_THAT(drag({225, 100}, 2), IsNear(Quat::Euler(-15, 90, 0) * Vec3::Forward, 0.01f));
    HoldStick({0, 1});
    RunSeconds(2.0);
    // Facing 90 degrees, forward is +x. The tilt of the look must not lift the player or shorten
    // the way, and the wall at 15 m is not reached.
    EXPECT_THAT(PositionOf(player), IsNear(Vec3{8.5f, 0, 0}, 0.9f));
    // Done with the stick still held; it undoes the second drag, back to 45 degrees and level.
    EXPECT_THAT(drag({-225, -100}, 10), IsNear(Quat::Euler(0, 45, 0) * Vec3::Forward, 0.01f));

    ReleaseStick();
    RunSeconds(0.1);
    const Vec3 stop = PositionOf(player);
    RunSeconds(1.0);
    EXPECT_THAT(PositionOf(player), IsNear(stop, 0.01f));
    // Only the start of the name is compared, so the rest may differ between the two roles.
    EXPECT_THAT(StateOf(player), testing::StartsWith("PlayerIdle"));
}

TEST_P(PlayerTest, IsRemovedInMidStrideAndLeavesNoListenerBehind) {
    LoadHall();
    AddPlayer(GetParam(), Vec3::Zero);
    EnableControls();
    HoldStick({0, 1});
    RunSeconds(0.5);

    Get<IPlayerService>().Remove();
    // EnableControls is not called for this one, so the stick that is still held must not move it.
    const UnitId next = AddPlayer(GetParam(), Vec3::Zero);
    RunSeconds(0.5);
    // The release reaches whoever still listens to the stick, which must not be the player already
    // removed.
    ReleaseStick();
    RunFrames(2);
    EXPECT_THAT(PositionOf(next), IsNear(Vec3::Zero, 0.1f));
}

INSTANTIATE_TEST_SUITE_P(Roles, PlayerTest, testing::Values(GameMode::Victim, GameMode::Hunter));

TEST_F(MatchTest, EveryUnitConfigGivesAWholeUnit) {
    LoadHall();
    const IUnitConfigRepository& configs = Get<IUnitConfigRepository>();
    for (const std::string& id : configs.GetConfigs([](const UnitConfig&) { return true; })) {
        SCOPED_TRACE(id);
        // The end of the behaviour's id decides the registry: whatever does not end in "victim" is
        // made as a hunter.
        const bool isHunter = !configs.TryGetConfig(id)->BehaviourId.ends_with("victim");
        // The cast gives both branches one type; the two interfaces would not convert to each
        // other.
        IUnitService& registry =
            isHunter ? static_cast<IUnitService&>(Get<IHunterService>()) : Get<IVictimService>();
        const UnitId unit = registry.Create(id, Vec3::Zero, Quat::Identity);
        // Created straight through the registry, so the wait for the skin has to be done here.
        ASSERT_TRUE(RunUntil([&] { return registry.AnySkinSelected(unit); }, 1.0));

        const IUnitAnimationService& animation = Get<IUnitAnimationService>();
        for (const SkinType skin : {configs.TryGetConfig(id)->DefaultSkin, SkinType::Body}) {
            Get<IUnitSkinService>().SwitchSkinType(unit, skin);
            EXPECT_NO_THROW(animation.GetBone(unit, HumanoidBone::LeftHand));
            EXPECT_NO_THROW(animation.GetBone(unit, HumanoidBone::RightHand));
            if (isHunter) {
                EXPECT_GT(animation.GetEventTime(unit, "Attack"), 0.0f);
                EXPECT_GT(animation.GetFloat(unit, Engine::AnimatorId("AttackSpeed")), 0.0f);
            }
        }
        // Each unit is made at the origin, so it goes before the next one comes.
        registry.Remove(unit);
    }
}

TEST_F(MatchTest, RemovingAllUnitsReturnsEveryViewToItsPool) {
    const SpawnPoints& points = LoadLevel().GetSpawnPoints(GameMode::Victim);
    std::size_t pooledViews = 0;
    for (int match = 0; match < 3; ++match) {
        AddPlayer(GameMode::Victim, points.victimPoints[0]->GetTransform().Position());
        const UnitId hunter = AddHunter(points.hunterPoint->Position());
        const std::vector<UnitId> victims = AddVictims(points);
        Unleash(hunter);
        RunSeconds(20.0);
        // Without footprints at this point, finding none after the removal would prove nothing.
        ASSERT_FALSE(Engine::FindObjectsOfType<Footprint>().empty());

        Get<IEnemyService>().RemoveAll();
        Get<IPlayerService>().Remove();
        RunFrames();
        EXPECT_TRUE(Engine::FindObjectsOfType<UnitView>().empty());
        EXPECT_TRUE(Engine::FindObjectsOfType<SkinView>().empty());
        EXPECT_TRUE(Engine::FindObjectsOfType<Footprint>().empty());

        // The plain searches above must come back empty, while this one also counts the inactive
        // views that wait in the pool.
        const auto views = Engine::FindObjectsOfType<UnitView>(Engine::Search::IncludeInactive);
        if (match == 0) {
            // The first match sets the mark. A view lost or made needlessly in a later match would
            // change the count.
            pooledViews = views.size();
        }
        EXPECT_EQ(views.size(), pooledViews);
        // The two are the player and the hunter: with four victims at least six views must be
        // left, so they are kept and not destroyed.
        EXPECT_GE(views.size(), victims.size() + 2);
    }
}

}  // namespace
}  // namespace Game
