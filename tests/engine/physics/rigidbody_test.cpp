/*
 * Drops, pushes and throws single bodies and checks where they end up and how fast they go. Most
 * tests spawn a ball of radius 0.1 with SpawnBall, run the simulation for a while and compare
 * transforms with heights that follow from the shapes: on the floor at y = 0 the ball's centre
 * rests at 0.1. Several change a body or collider midway, to show that the change takes effect in
 * a running simulation.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/room_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

class RigidbodyTest : public Testing::RoomTest {
public:
    // The extra fields are pasted into the Rigidbody's JSON behind the drag, so they must begin
    // with a comma. Mass 2 and radius 0.1 enter into the numbers expected below.
    static Rigidbody& SpawnBall(Vec3 position, const std::string& fields = "") {
        SceneObject& ball = Spawn(R"({"components": {"SphereCollider": {"radius": 0.1},
            "Rigidbody": {"mass": 2, "drag": 0)" +
                                  fields + "}}}");
        ball.GetTransform().SetPosition(position);
        return ball.RequireComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, FallsOnceItIsSetFreeThroughTriggersOntoTheFloor) {
    // The trigger spans 4.5 to either side, and so lies under all four bodies.
    AddBox({0, 1, 0}, {9, 0.2f, 9}).SetTrigger(true);
    Rigidbody& kinematic = SpawnBall({0, 2, 0}, R"(, "isKinematic": true)");
    Rigidbody& frozen = SpawnBall({2, 2, 0}, R"(, "constraints": "FreezeAll")");
    Rigidbody& pinned = SpawnBall({4, 2, 0}, R"(, "constraints": "FreezePosition")");
    // The child's box reaches down to the table's origin, which therefore rests at y = 0. If the
    // body ignored its child's collider, the top's underside at 0.5 would land instead and the
    // origin would sink to -0.5.
    Rigidbody& table = Spawn(R"({"position": [-3, 2, 0], "components": {"Rigidbody": {},
        "BoxCollider": {"center": [0, 0.6, 0], "size": [1, 0.2, 1]}}, "children": [{"components":
        {"BoxCollider": {"center": [0, 0.25, 0], "size": [0.8, 0.5, 0.8]}}}]})")
                           .RequireComponent<Rigidbody>();
    // Had this push been stored up, it would carry the ball off along x once it is set free, yet x
    // is still expected to be 0.
    kinematic.AddForce({9, 0, 0}, ForceMode::Impulse);
    RunSeconds(2);
    EXPECT_THAT(table.GetTransform().Position(), IsNear(Vec3{-3, 0, 0}, 0.05f));
    for (Rigidbody* body : {&kinematic, &frozen, &pinned}) {
        EXPECT_NEAR(body->Position().y, 2.0f, 1e-5f);
        body->SetKinematic(false);
        body->SetConstraints(RigidbodyConstraints::None);
    }
    RunSeconds(2);
    EXPECT_THAT(kinematic.GetTransform().Position(), IsNear(Vec3{0, 0.1f, 0}, 0.02f));
    EXPECT_THAT(frozen.GetTransform().Position(), IsNear(Vec3{2, 0.1f, 0}, 0.02f));
    EXPECT_THAT(pinned.GetTransform().Position(), IsNear(Vec3{4, 0.1f, 0}, 0.02f));
}

TEST_F(RigidbodyTest, ASleepingBodyFallsWhenTheSceneryUnderItGoes) {
    BoxCollider& shelf = AddBox({0, 1, 0}, {1, 0.2f, 1});
    // The second shelf stays, to show that only the ball that loses its support falls. Both
    // shelves have their top at 1.1, so a ball lies on them at 1.2.
    AddBox({5, 1, 0}, {1, 0.2f, 1});
    Rigidbody& dropped = SpawnBall({0, 1.2f, 0});
    Rigidbody& kept = SpawnBall({5, 1.2f, 0});
    RunSeconds(3);  // Both fall asleep.
    shelf.SetEnabled(false);
    RunSeconds(1);
    EXPECT_THAT(dropped.GetTransform().Position(), IsNear(Vec3{0, 0.1f, 0}, 0.02f));
    EXPECT_THAT(kept.GetTransform().Position(), IsNear(Vec3{5, 1.2f, 0}, 0.02f));
}

// The resting height is the top of what lies below plus the radius of 0.1: the floor at 0 gives
// 0.1, the beam at 1 gives 1.1. The last capsule starts at 0.02 and must be lifted by 0.08.
TEST_F(RigidbodyTest, ACapsuleComesToRestAlongWhatItFallsOnAndIsPushedOutOfWhatItStartsIn) {
    AddBox({5, 0.5f, 0}, {3, 1, 0.2f});  // A beam, on which a capsule lies only along it.
    const struct {
        Vec3 start;
        float tilt;  // Degrees about the forward axis.
        float restingHeight;
    } cases[] = {
        {{0, 0.5f, 0}, 8, 0.1f},
        {{5, 1.6f, 0}, -5, 1.1f},
        {{-5, 0.02f, 0}, 0, 0.1f},  // Its core lies in the floor.
    };
    std::vector<Rigidbody*> capsules;
    for (const auto& c : cases) {
        SceneObject& capsule = Spawn(R"({"components": {"Rigidbody": {"mass": 3},
            "CapsuleCollider": {"radius": 0.1, "height": 1, "axis": "X"}}})");
        capsule.GetTransform().SetPosition(c.start);
        capsule.GetTransform().SetRotation(Quat::Euler(0, 0, c.tilt));
        capsules.push_back(&capsule.RequireComponent<Rigidbody>());
    }
    RunSeconds(4);
    for (std::size_t i = 0; i < capsules.size(); ++i) {
        SCOPED_TRACE(i);
        const Transform& transform = capsules[i]->GetTransform();
        // Level, where it landed, and still.
        EXPECT_THAT(transform.Position(),
                    IsNear(Vec3{cases[i].start.x, cases[i].restingHeight, 0}, 0.05f));
        // The height of the turned right axis is the sine of the tilt, so 0.02 allows about one
        // degree.
        EXPECT_NEAR((transform.Rotation() * Vec3::Right).y, 0.0f, 0.02f);
        EXPECT_THAT(capsules[i]->Velocity(), IsNear(Vec3::Zero, 1e-3f));
        EXPECT_THAT(capsules[i]->AngularVelocity(), IsNear(Vec3::Zero, 1e-3f));
    }
}

TEST_F(RigidbodyTest, WhatIsMadeSolidHoldsUpABallThatFallsOnIt) {
    // A free body's collider stops nothing itself, nor does a trigger, until they are changed.
    Rigidbody& stopped = Spawn(R"({"position": [0, 1, 0], "components": {
        "Rigidbody": {"useGravity": false}, "BoxCollider": {"size": [1, 0.2, 1]}}})")
                             .RequireComponent<Rigidbody>();
    BoxCollider& trigger = AddBox({3, 1, 0}, {1, 0.2f, 1});
    trigger.SetTrigger(true);
    // Both boxes have been simulated as they were before they are changed, so that it is the
    // change itself that has to take effect. Without gravity the free one is still at its height
    // of 1.
    RunSeconds(0.5);
    stopped.SetKinematic(true);
    trigger.SetTrigger(false);
    Rigidbody& onBody = SpawnBall({0, 2, 0});
    Rigidbody& onTrigger = SpawnBall({3, 2, 0});
    RunSeconds(2);
    // The top of the box is at 1.1 and the ball's radius adds 0.1.
    EXPECT_THAT(onBody.GetTransform().Position(), IsNear(Vec3{0, 1.2f, 0}, 0.02f));
    EXPECT_THAT(onTrigger.GetTransform().Position(), IsNear(Vec3{3, 1.2f, 0}, 0.02f));
}

TEST_F(RigidbodyTest, ForcesFollowTheirModeAndBlastsFadeWithDistance) {
    Rigidbody& ball = SpawnBall({0, 5, 0}, R"(, "useGravity": false)");
    // With a mass of 2, a force of 10 over one step of 0.02 s gives 10 * 0.02 / 2 = 0.1, and an
    // impulse of 10 gives 5. A change of velocity ignores the mass. The speed is there at once,
    // without a step.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.1f},
                                      {ForceMode::Impulse, 5.0f},
                                      {ForceMode::VelocityChange, 10.0f}}) {
        ball.SetVelocity({});
        ball.AddForce({10, 0, 0}, mode);
        EXPECT_THAT(ball.Velocity(), IsNear(Vec3{speed, 0, 0}, 1e-4f));
    }
    ball.SetVelocity({});
    // The ball is 5 away from the blast, which reaches only 4.
    ball.AddExplosionForce(8, {-5, 5, 0}, 4, 0, ForceMode::Impulse);
    EXPECT_EQ(ball.Velocity(), Vec3::Zero);
    // The ball's surface is 1 away, so 8 * (1 - 1 / 4) = 6 is left, which gives a mass of 2 a
    // speed of 3. The upward shift of 1.1 lowers the origin for the direction alone, which makes
    // it rise at 45 degrees.
    ball.AddExplosionForce(8, {-1.1f, 5, 0}, 4, 1.1f, ForceMode::Impulse);
    EXPECT_THAT(ball.Velocity(), IsNear(Vec3{1, 1, 0}.Normalized() * 3.0f, 1e-3f));

    ball.SetVelocity({3, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {  // Evenly, although frames and steps differ.
        // The transform is read, as it is what must move smoothly: a step of 0.02 s covers 0.06,
        // while a frame covers 0.05.
        const float before = ball.GetTransform().Position().x;
        RunFrames();
        EXPECT_NEAR(ball.GetTransform().Position().x - before, 0.05f, 1e-3f);
    }
}

TEST_F(RigidbodyTest, AFastBallKnocksOverABottleAndStopsAtAThinWall) {
    // At 60 m/s the ball covers 1.2 m in a step, many times the thickness of the bottle or the
    // wall, so testing its place only at the end of each step would miss both.
    AddBox({0, 1.5f, 6}, {20, 3, 0.1f});
    SceneObject& bottle = Spawn(R"({"position": [0, 0, 3], "components": {
        "Rigidbody": {"mass": 0.3, "constraints": "FreezeAll"},
        "BoxCollider": {"center": [0, 0.2, 0], "size": [0.12, 0.4, 0.12]}}})");
    Rigidbody& ball = SpawnBall({9, 9, 9});
    // The ball is spawned elsewhere and then placed, so its flight must start from the new
    // position.
    ball.SetPosition({0, 0.35f, 0});
    ball.AddForce({0, 0, 60}, ForceMode::VelocityChange);
    bottle.RequireComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::None);
    RunSeconds(0.5);
    EXPECT_GT(bottle.GetTransform().Position().z, 3.5f);
    EXPECT_LT(ball.Position().z, 6.0f);
}

TEST_F(RigidbodyTest, MoveRequestsAddUpAndStopAtAWall) {
    AddBox({0, 1.5f, 3}, {20, 3, 0.2f});
    Rigidbody& body =
        SpawnBall({0, 0.1f, 0}, R"(, "constraints": "FreezeRotation", "friction": 0)");
    for (int step = 0; step < 100; ++step) {
        body.MovePosition(body.Position() + Vec3{0.02f, 0, 0.06f});
        // This request keeps x and z as they are, so the ball travels sideways only if it adds to
        // the first one instead of replacing it. The floor holds it up against the downward part.
        body.MovePosition(body.Position() + Vec3{0, -0.02f, 0});
        RunStep();
    }
    // A hundred steps of 0.02 give x = 2, also while the ball slides along the wall. In z it stops
    // at the wall's face at 2.9 less its radius.
    EXPECT_THAT(body.Position(), IsNear(Vec3{2, 0.1f, 2.8f}, 0.03f));
}

}  // namespace
}  // namespace Engine
