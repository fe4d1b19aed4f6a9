/*
 * Drives a character capsule of radius 0.3 through a test room and checks where it comes to rest.
 * Walk sets a velocity and runs fixed steps, in each of which the helper component moves the
 * controller along and then down. Expected positions are mostly the face of an obstacle less the
 * radius. The last test runs whole frames instead, to check the smoothed eye between fixed steps.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/time.h"
#include "engine/physics/room_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

/// Moves as the player does: along, then down, in each fixed step.
class Walker final : public Component {
public:
    void FixedUpdate() override {
        GetComponent<CharacterController>()->Move(velocity * Time::FixedDelta);
        GetComponent<CharacterController>()->Move(Vec3::Up * (-4.0f * Time::FixedDelta));
    }

    Vec3 velocity;
};

class CharacterControllerTest : public Testing::RoomTest {
public:
    Vec3 Position() const { return player.GetTransform().Position(); }
    void Walk(Vec3 velocity, float seconds) {
        walker.velocity = velocity;
        // The time is rounded to whole steps, so less than half a step runs none. The velocity
        // stays set afterwards, and later steps keep pushing.
        for (int i = 0; i < RoundToInt(seconds / Time::FixedDelta); ++i) {
            RunStep();
        }
    }

    SceneObject& player =
        Spawn(R"({"layer": "Player", "children": [{"name": "Eye", "position": [0, 1.45, 0]}],
        "components": {"CharacterController":
            {"center": [0, 0.8, 0], "radius": 0.3, "height": 1.6, "smoothed": "Eye"}}})");
    // Both references are taken from player, so it has to be declared before them.
    CharacterController& controller = player.RequireComponent<CharacterController>();
    Walker& walker = player.AddComponent<Walker>();
};

TEST_F(CharacterControllerTest, SlidesOverTheSeamsOfAWallAndRestsInACorner) {
    for (float x = -1; x < 12; ++x) {
        AddBox({x, 1.5f, 1}, {1, 3, 0.2f});
    }
    AddBox({10, 1.5f, 0}, {0.2f, 3, 4});
    Walk({3, 0, 3}, 3);
    // The wall's face is at z = 0.9, which leaves 0.6 for the centre. Sliding at 3 for 3 seconds
    // gives x = 9 only if no seam between the boxes catches the capsule.
    EXPECT_THAT(Position(), IsNear(Vec3{9, 0, 0.6f}, 0.01f));
    EXPECT_TRUE(controller.IsGrounded());
    Walk({3, 0, 3}, 1);
    const Vec3 corner = Position();
    EXPECT_THAT(corner, IsNear(Vec3{9.6f, 0, 0.6f}, 0.005f));
    // The walker still pushes into both walls here, and the character must not tremble.
    for (int i = 0; i < 20; ++i) {
        RunStep();
        EXPECT_THAT(Position(), IsNear(corner, 1e-3f));
    }
}

TEST_F(CharacterControllerTest, WalksLevelAndStandsStillAllOverALargeFloor) {
    player.GetTransform().SetPosition({-28, 0, -25});
    for (int i = 0; i < 500; ++i) {
        Walk({5, 0, 5}, 0.02f);
        ASSERT_NEAR(Position().y, 0.0f, 1e-3f);
    }
    Walk({}, 5);
    EXPECT_THAT(Position(), IsNear(Vec3{22, 0, 25}, 5e-3f));
}

TEST_F(CharacterControllerTest, ClimbsASillButNotABenchAndNeverJumpsAWall) {
    AddBox({0, 0.05f, 2}, {4, 0.1f, 1});
    AddBox({0, 0.15f, 5}, {4, 0.3f, 1});
    Walk({0, 0, 3}, 3);
    // The sill of 0.1 is climbed, but the bench of 0.3 stops it: its front is at 4.5, less the
    // radius 4.2.
    EXPECT_THAT(Position(), IsNear(Vec3{0, 0, 4.2f}, 0.01f));

    AddBox({3, 1.5f, 0}, {0.05f, 3, 20});
    // One move far longer than the wall is thick must still stop at its face: 2.975 - 0.3 = 2.675.
    controller.Move({20, 0, 0});
    EXPECT_NEAR(Position().x, 2.675f, 0.01f);
}

TEST_F(CharacterControllerTest, AGhostPassesInnerWallsAndIsPushedOutOnTheInside) {
    AddBox({0.5f, 1.5f, 0}, {0.2f, 3, 20});
    for (float x = -3; x < 1; ++x) {
        AddBox({x - 0.1f, 1.5f, 2}, {1, 3, 1}, "InnerWall");
    }
    Walk({0, 0, 2}, 1);
    EXPECT_NEAR(Position().z, 1.2f, 0.01f);

    player.SetLayer(LayerId::Of("Ghost"));
    Walk({2, 0, 1}, 0.9f);
    // The inner wall lets the ghost through, but the wall on the default layer still holds it at x
    // = 0.4 - 0.3.
    EXPECT_THAT(Position(), IsNear(Vec3{0.1f, 0, 2.1f}, 0.01f));

    // With the walker off, only the push out of the wall can move the character. From z = 2.1 the
    // far side is 0.7 away and the near side 0.9, so it comes out ahead.
    walker.SetEnabled(false);
    player.SetLayer(LayerId::Of("Player"));
    RunFrames(5);
    EXPECT_THAT(Position(), IsNear(Vec3{0.1f, 0, 2.85f}, 0.1f));
}

TEST_F(CharacterControllerTest, AnotherCharacterBlocksItButDoesNotPushIt) {
    SceneObject& other = Spawn(R"({"layer": "Enemy", "position": [0, 0, 2], "components": {
        "NavMeshAgent": {}, "CapsuleCollider": {"center": [0, 1, 0], "radius": 0.4}}})");
    Walk({0, 0, 2}, 1);
    // The two radii, 0.3 and 0.4, keep the centres 0.7 apart.
    EXPECT_NEAR(Position().z, 1.3f, 0.01f);
    // This puts the other inside the player, who must neither be shoved nor, in the walk back, be
    // stuck.
    other.GetTransform().SetPosition({0, 0, 1.5f});
    Walk({}, 0.2f);
    EXPECT_NEAR(Position().z, 1.3f, 0.01f);
    Walk({0, 0, -2}, 0.5f);
    EXPECT_NEAR(Position().z, 0.3f, 0.01f);
}

TEST_F(CharacterControllerTest, TheViewGlidesEvenlyAtAnyFrameRateAndCutsOnATeleport) {
    const Transform& eye = player.Find("Eye")->GetTransform();
    player.GetTransform().SetRotation(Quat::Euler(0, 70, 0));
    Walk({0, 0, 3}, 0.1f);
    for (const double rate : {30.0, 60.0, 90.0, 120.0}) {
        for (int frame = 0; frame < 20; ++frame) {
            const Vec3 before = eye.Position();
            GetRuntime().Step(1.0 / rate);
            // The step is measured in world space while the body is turned by 70 degrees, and must
            // be the same in each frame, whether or not a fixed step fell into it.
            ASSERT_THAT(eye.Position() - before, IsNear(Vec3{0, 0, float(3.0 / rate)}, 1e-3f));
        }
    }
    player.GetTransform().SetPosition({9, 0, 0});
    // The frame is too short for any glide to cover 9 units, so the eye must have jumped.
    GetRuntime().Step(1e-4);
    EXPECT_THAT(eye.Position(), IsNear(Vec3{9, 1.45f, 0}, 1e-3f));
}

}  // namespace
}  // namespace Engine
