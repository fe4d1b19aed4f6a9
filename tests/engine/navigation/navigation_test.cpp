/*
 * Bakes a walkable mesh from boxes in a test room, then checks point and path queries on it and
 * the agents that walk it. The fixture's surface decides which layers count as ground and which as
 * obstacles. Boxes added before the first query need no call to Bake, while later ones are
 * followed by one. Agents move only as the runtime steps, so the tests set a destination, run
 * frames and compare positions.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/room_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

class NavigationTest : public Testing::RoomTest {
public:
    NavigationTest() {
        // The surface member is initialised before this body runs, so it is ready to take
        // settings.
        surface.SetSettings({.ground = LayerMask::Of({"Ground"}),
                             .obstacles = LayerMask::Of({"Default", "InnerWall"})});
    }

    static NavMeshAgent& SpawnAgent(Vec3 position) {
        SceneObject& object = SceneObject::Create("Agent");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }

    /// A wall across the room at z = 0, with a doorway round x = 0.
    void AddDoorway(float width) {
        // Each box is 30 long and its centre is shifted by half the gap, so with a width of 2 the
        // left one ends at x = -1 and the right one starts at x = 1.
        AddBox({-15 - width / 2, 1.5f, 0}, {30, 3, 1});
        AddBox({15 + width / 2, 1.5f, 0}, {30, 3, 1});
    }

    static Vec3 At(const Component& agent) { return agent.GetTransform().Position(); }

    NavMeshSurface& surface = room->AddComponent<NavMeshSurface>();
};

TEST_F(NavigationTest, TheNearestPointIsOnTheFloorAndNeverOnOrInFurniture) {
    AddBox({10, 1.5f, 10}, {8, 3, 8});
    AddBox({-10, 0.4f, 0}, {6, 0.8f, 6});
    EXPECT_THAT(NavMesh::SamplePosition({1, 7, 2}).value(), IsNear(Vec3{1, 0, 2}, 1e-4f));
    // The mesh stops about half a unit short of edges and obstacles. The box below with its side
    // at x = 6 likewise gives 5.5.
    EXPECT_THAT(NavMesh::SamplePosition({5000, 0, 0}).value().x, testing::FloatNear(29.5f, 0.2f));
    EXPECT_THAT(NavMesh::SamplePosition({9, 0, 10}).value(), IsNear(Vec3{5.5f, 0, 10}, 0.2f));
    // The box is only 0.8 high, yet a point on its top is sent down to the floor beside it.
    EXPECT_THAT(NavMesh::SamplePosition({-9, 0.8f, 0}).value(), IsNear(Vec3{-6.5f, 0, 0}, 0.2f));
    // The nearest floor is 3.5 away, beyond the limit of 2, so there is no answer.
    EXPECT_FALSE(NavMesh::SamplePosition({9, 0, 10}, 2.0f));
    surface.SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({}));
}

TEST_F(NavigationTest, OnlyFixedSolidSceneryOnItsLayersClosesADoorway) {
    AddDoorway(2);
    const auto isOpen = [&] {
        surface.Bake();
        return NavMesh::FindPath({5, 0, -5}, {5, 0, 5}).isComplete;
    };
    // Each of the next five boxes spans the doorway but must not close it: one is marked to be
    // ignored, one is a trigger, one is on a layer that is no obstacle, one hangs 2.5 above the
    // floor and one is 0.04 thick.
    AddBox({0, 1, 0}, {2, 2, 0.2f}).GetObject().AddComponent<NavMeshIgnore>();
    AddBox({0, 1, 0}, {2, 2, 0.2f}).SetTrigger(true);
    AddBox({0, 1, 0}, {2, 2, 0.2f}, "Water");
    AddBox({0, 2.75f, 0}, {2, 0.5f, 1});   // A lintel.
    AddBox({0, 0.02f, 0}, {2, 0.04f, 1});  // A mat.
    EXPECT_TRUE(isOpen());
    // With the margin of 0.5 the way turns at about (0.5, -1) and (0.5, 1): two legs of 6.02 and 2
    // between them make 14.04.
    EXPECT_NEAR(NavMesh::FindPath({5, 0, -5}, {5, 0, 5}).Length(), 14.0f, 0.4f);

    AddBox({0, 1, 0}, {2, 2, 0.2f}, "InnerWall");
    EXPECT_FALSE(isOpen());
    // A path that cannot arrive still leads as far as it can, ending on the near side of the wall.
    EXPECT_LT(NavMesh::FindPath({5, 0, -5}, {5, 0, 5}).corners.back().z, 0.0f);
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallBrisklyAtAnyFrameRate) {
    AddDoorway(2);
    for (const double rate : {10.0, 30.0, 120.0}) {
        SCOPED_TRACE(rate);
        NavMeshAgent& agent = SpawnAgent({5, 0, -5});
        // Without this the agent could halt short of the goal and the remaining distance might not
        // reach 0.
        agent.SetStoppingDistance(0.0f);
        agent.SetDestination({5, 0, 5});
        EXPECT_NEAR(agent.RemainingDistance(), 14.0f, 0.4f);
        double seconds = 0.0;
        for (; agent.RemainingDistance() > 0.0f && seconds < 9.0; seconds += 1.0 / rate) {
            const Vec3 before = At(agent);
            GetRuntime().Step(1.0 / rate);
            // The limit per step is a speed of 3.6, so no frame rate may make the agent jump.
            ASSERT_LT(Distance(At(agent), before), 3.6 / rate);
            ASSERT_TRUE(std::abs(At(agent).z) > 0.6f || std::abs(At(agent).x) < 0.9f);
        }
        EXPECT_LT(seconds, 4.8);
        EXPECT_THAT(At(agent), IsNear(Vec3{5, 0, 5}, 0.03f));
        // The last leg runs from about (0.5, 1) to (5, 5), some 48 degrees, which is close to the
        // diagonal.
        EXPECT_LT(Angle(agent.GetTransform().Forward(), {1, 0, 1}), 15.0f);
        // The next agent has the same goal and would otherwise find this one standing on it.
        agent.GetObject().SetActive(false);
    }
}

TEST_F(NavigationTest, AStoppedAgentIsLeftExactlyAsItIsWhileOthersGoRoundIt) {
    NavMeshAgent& standing = SpawnAgent({0, 0, -1});
    standing.SetDestination({0, 0, 9});
    RunSeconds(0.4);
    // Sending an agent to where it already is stops it at once, before another frame runs.
    standing.SetDestination(At(standing));
    EXPECT_EQ(standing.RemainingDistance(), 0.0f);
    const Vec3 position = At(standing);
    const Quat rotation = Quat::Euler(0, 123.4f, 0);
    standing.GetTransform().SetRotation(rotation);

    SceneObject& player =
        Spawn(R"({"position": [0, 0, 6], "components": {"NavMeshObstacle": {}}})");
    NavMeshAgent& walker = SpawnAgent({0, 0, -5});
    walker.SetDestination({0, 0, 10});
    EXPECT_TRUE(RunUntil(
        [&] {
            EXPECT_GT(Distance(At(walker), position), 0.6f);
            EXPECT_GT(Distance(At(walker), player.GetTransform().Position()), 0.6f);
            return walker.RemainingDistance() == 0.0f;
        },
        6));
    // Compared exactly, not nearly: avoidance must not nudge or turn an agent that stands still,
    // even with a rotation set by hand.
    EXPECT_EQ(At(standing), position);
    EXPECT_EQ(standing.GetTransform().Rotation(), rotation);
}

TEST_F(NavigationTest, OnlyAnAgentInItsPlaceWithNowhereToGoIsStanding) {
    NavMeshAgent& agent = SpawnAgent({0, 0, -1});
    EXPECT_FALSE(agent.IsStanding());  // It has no place in the crowd before it is first seen.
    RunFrames();
    EXPECT_TRUE(agent.IsStanding());
    agent.SetDestination({0, 0, 9});
    RunFrames(5);
    EXPECT_FALSE(agent.IsStanding());
    agent.SetDestination(At(agent));
    EXPECT_TRUE(agent.IsStanding());
    agent.GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    EXPECT_TRUE(agent.IsStanding());
    // Moved by hand, the agent is out of its place until the next frame takes up the new position.
    agent.GetTransform().SetPosition(At(agent) + Vec3{1, 0, 0});
    EXPECT_FALSE(agent.IsStanding());
    RunFrames();
    EXPECT_TRUE(agent.IsStanding());
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsStanding());
}

TEST_F(NavigationTest, TwoWhoMeetHeadOnPassWithoutTouchingOrWavering) {
    NavMeshAgent& north = SpawnAgent({0, 0, -5});
    NavMeshAgent& south = SpawnAgent({0, 0, 5});
    north.SetDestination({0, 0, 5});
    south.SetDestination({0, 0, -5});
    float turned = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        const Quat before = north.GetTransform().Rotation();
        RunFrames();
        // Turns either way add up, so swinging to and fro would go past the limit even if the
        // agent ended up facing ahead.
        turned += Angle(before, north.GetTransform().Rotation());
        ASSERT_GT(Distance(At(north), At(south)), 0.6f);
    }
    EXPECT_THAT(At(north), IsNear(Vec3{0, 0, 5}, 0.15f));
    EXPECT_LT(turned, 90.0f);
}

TEST_F(NavigationTest, NobodySticksInABlockedDoorwayOrAtASharedGoal) {
    AddDoorway(1.2f);
    // This agent has no destination and stands in the middle of the doorway, which is 1.2 wide.
    SpawnAgent({});
    std::vector<std::pair<NavMeshAgent*, Vec3>> walks;
    for (const float side : {-4.0f, 4.0f}) {
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            walks.emplace_back(&SpawnAgent({x, 0, side}), Vec3{0, 0, -side});
            walks.back().first->SetDestination(walks.back().second);
        }
    }
    RunSeconds(10);
    for (const auto& [agent, goal] : walks) {
        // Three agents share each goal and all must end within 0.15 of it, so those already there
        // may not keep the others out.
        EXPECT_THAT(At(*agent), IsNear(goal, 0.15f));
    }
}

TEST_F(NavigationTest, SwitchingAnAgentOffAndOnWarpsItButABakeKeepsItGoing) {
    NavMeshAgent& agent = SpawnAgent({});
    agent.SetDestination({9, 0, 0});
    RunSeconds(0.5);
    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({-20, 1, 20});
    agent.SetEnabled(true);
    RunSeconds(0.5);
    // The old goal at x = 9 is forgotten, and the height of 1 is brought down to the floor.
    EXPECT_THAT(At(agent), IsNear(Vec3{-20, 0, 20}, 1e-3f));

    agent.SetDestination({-20, 0, 10});
    AddBox({-20, 1, 15}, {8, 2, 1});
    surface.Bake();
    // The straight way was 10; the new box forces a detour of about 14, which shows that the goal
    // outlived the bake and the path was found anew.
    EXPECT_GT(agent.RemainingDistance(), 13.0f);
    // The surface belongs to the room, so it must not be used from here on.
    room->Destroy();
    RunSeconds(0.5);
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

}  // namespace
}  // namespace Engine
