/*
 * Casts rays and solids into a small furnished room and compares what comes back with distances
 * worked out by hand. Colliders are built from JSON or by the fixture's AddBox, then queried
 * through the static functions of Physics. Apart from the test of moving bodies, nothing is
 * stepped between a change and the query after it, so the answers must follow the scene as it is
 * at that moment.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/room_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;
using PhysicsQueries = Testing::RoomTest;

// The direction is three units long on purpose: the distances expected below are in world units,
// so a query must not measure in multiples of this vector.
constexpr Ray Ahead{{0, 1, 0}, {0, 0, 3}};

// The distances follow from the shapes. The box scaled by 4 reaches 2 forward from z = 5, to 3.
// The turned box has its edge at 5 - 0.7071 = 4.2929 for x = 0.2, and its face lies 0.2 deeper at
// x = 0. The sphere is met 0.6 off its centre, thus at 5 - 0.8 = 4.2. The capsule's half height of
// 1.5 gives 3.5.
TEST_F(PhysicsQueries, RaysHitEachShapeOnItsSurface) {
    const struct {
        const char* json;
        float distance;
        Vec3 normal;
    } cases[] = {
        {R"({"position": [0, 1, 5], "scale": [1, 1, 4], "components": {"BoxCollider": {}}})",
         3.0f,
         {0, 0, -1}},
        {R"({"position": [0.2, 1, 5], "rotation": [0, 45, 0], "components": {"BoxCollider": {}}})",
         4.4929f,
         {-0.7071f, 0, -0.7071f}},
        {R"({"position": [0.6, 1, 5], "components": {"SphereCollider": {"radius": 1}}})",
         4.2f,
         {-0.6f, 0, -0.8f}},
        {R"({"position": [0, 0, 5], "components": {"CapsuleCollider": {"center": [0, 1, 0], "height": 3, "axis": "Z"}}})",
         3.5f,
         {0, 0, -1}},
    };
    for (const auto& [json, distance, normal] : cases) {
        SCOPED_TRACE(json);
        SceneObject& object = Spawn(json);
        const auto hit = Physics::Raycast(Ahead);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->GetTransform(), &object.GetTransform());
        EXPECT_THAT(hit->point, IsNear(Vec3{0, 1, distance}, 1e-3f));
        EXPECT_THAT(hit->normal, IsNear(normal, 1e-2f));
        // A ray that ends 0.01 short of the surface must miss.
        EXPECT_FALSE(Physics::Raycast(Ahead, distance - 0.01f));
        // Switched off, this shape no longer stands in the way of the next case.
        object.SetActive(false);
    }
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, Vec3::Zero}));
}

TEST_F(PhysicsQueries, NothingLeaksThroughTheSeamsOfTilesOrGlancesThroughLongWalls) {
    for (const float side : {-25.0f, 25.0f}) {
        AddBox({side, 1.5f, 0}, {0.2f, 3, 50});
        for (float along = -24.5f; along < 25.0f; ++along) {
            AddBox({along, 1.5f, side}, {1, 3, 0.2f});
        }
    }
    // The larger of the two coordinates is the same all along the square, whichever wall is hit.
    const auto reach = [](Vec3 point) { return std::max(std::abs(point.x), std::abs(point.z)); };
    for (int i = 0; i < 4000; ++i) {
        const Vec3 from{float(i % 49 - 24), 0.5f, float(i % 7) * 4.0f};
        const Ray ray{from, Quat::Euler(0, float(i) * 1.5f, 0) * Vec3::Forward};
        ASSERT_NEAR(reach(Physics::Raycast(ray).value().point), 24.9f, 1e-3f) << i;
        // The ball's centre must stop its radius before the wall, at 24.9 - 0.3 = 24.6. It starts
        // 0.5 above the floor and so clears it by 0.2.
        const auto hit = Physics::Cast(Physics::Sphere(from, 0.3f), ray.direction);
        ASSERT_NEAR(reach(ray.PointAt(hit.value().distance)), 24.6f, 5e-3f) << i;
    }
}

TEST_F(PhysicsQueries, HeedLayersAndTriggersAndSkipWhatTheyStartIn) {
    // The ray and the ball below start inside this box, which they must not report.
    AddBox({0, 1, 0}, Vec3::One);
    Collider& trigger = AddBox({0, 1, 2}, Vec3::One);
    trigger.SetTrigger(true);
    Collider& inner = AddBox({0, 1, 4}, Vec3::One, "InnerWall");
    Collider& outer = AddBox({0, 1, 6}, Vec3::One);
    const auto ignore = TriggerInteraction::Ignore;
    const Solid ball = Physics::Sphere(Ahead.origin, 0.25f);

    EXPECT_EQ(Physics::Raycast(Ahead).value().collider, &trigger);
    EXPECT_EQ(Physics::Raycast(Ahead, 9, LayerMask::All(), ignore).value().collider, &inner);
    EXPECT_EQ(Physics::Raycast(Ahead, 9, LayerMask::Of({"Default"}), ignore).value().collider,
              &outer);
    // The trigger's near face is at z = 1.5, and the ball touches it with its centre 0.25 earlier.
    EXPECT_NEAR(Physics::Cast(ball, Vec3::Forward).value().distance, 1.25f, 5e-3f);

    // The 0.3 is a half extent: the box spans x from 0.4 to 1 and so grazes the others, which end
    // at 0.5. Its front starts at z = 0.3 and meets the outer box's face at 5.5 after 5.2. Hits
    // come nearest first.
    const auto hits = Physics::CastAll(Physics::Box({0.7f, 1, 0}, Vec3::One * 0.3f), Vec3::Forward,
                                       Physics::Unlimited, LayerMask::All(), ignore);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &inner);
    EXPECT_NEAR(hits[1].distance, 5.2f, 5e-3f);
    EXPECT_THAT(hits[1].normal, IsNear(-Vec3::Forward, 1e-2f));

    EXPECT_THAT(Physics::Overlap(Physics::Sphere({0, 1, 3}, 0.6f)), ElementsAre(&trigger, &inner));
    // Unlike a cast, an overlap does report the collider that wholly contains it.
    EXPECT_THAT(Physics::Overlap(Physics::Sphere({0, 1, 6}, 0.1f)), ElementsAre(&outer));
    // The box's edge at (0.5, 6.5) is 0.707 away, beyond the radius of 0.6, although the bounds of
    // the two overlap.
    EXPECT_THAT(Physics::Overlap(Physics::Sphere({1, 1, 7}, 0.6f)), IsEmpty());  // Off the corner.
}

TEST_F(PhysicsQueries, SeeChangesMadeInTheSameFrame) {
    Collider& box = AddBox({0, 1, 5}, Vec3::One);
    // A miss gives -1, which no real distance can equal.
    const auto distance = [] {
        const auto hit = Physics::Raycast(Ahead, 50, LayerMask::Of({"Default"}));
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-4f);
    // Moving the parent carries the box to z = 15, with its face at 14.5. Scaling it to a depth of
    // 3 then brings the face to 13.5.
    room->GetTransform().SetPosition({0, 0, 10});
    EXPECT_NEAR(distance(), 14.5f, 1e-4f);
    box.GetTransform().SetLocalScale({1, 1, 3});
    EXPECT_NEAR(distance(), 13.5f, 1e-4f);
    box.SetEnabled(false);
    EXPECT_EQ(distance(), -1.0f);
    // The box is enabled again first, so that the layer alone accounts for the miss that follows.
    box.SetEnabled(true);
    box.GetObject().SetLayer(LayerId::Of("Ghost"));
    EXPECT_EQ(distance(), -1.0f);
}

TEST_F(PhysicsQueries, FindTheCollidersOfBodiesThatMoveFreelyOrAreHeldStill) {
    SceneObject& ball = Spawn(R"({"position": [0, 1, 5], "components": {
        "Rigidbody": {"useGravity": false, "drag": 0}, "SphereCollider": {"radius": 0.5}}})");
    Collider& collider = ball.RequireComponent<Collider>();
    const auto distance = [] {
        const auto hit = Physics::Raycast(Ahead, 50, LayerMask::Of({"Default"}));
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    ball.RequireComponent<Rigidbody>().SetVelocity({0, 0, 3});
    RunSeconds(1);
    ASSERT_GT(ball.GetTransform().Position().z, 7.8f);
    // The ray must meet the ball's front where its transform shows it, half a metre before the
    // centre.
    EXPECT_NEAR(distance(), ball.GetTransform().Position().z - 0.5f, 1e-3f);
    EXPECT_THAT(Physics::Overlap(Physics::Sphere({0, 1, 8.7f}, 0.3f)), ElementsAre(&collider));
    ball.RequireComponent<Rigidbody>().SetKinematic(true);
    // Once kinematic, the ball is found at its new place without a step, and no longer at the old
    // one.
    ball.GetTransform().SetPosition({0, 1, 3});
    EXPECT_NEAR(distance(), 2.5f, 1e-3f);
    EXPECT_THAT(Physics::Overlap(Physics::Sphere({0, 1, 8}, 0.3f)), IsEmpty());
}

}  // namespace
}  // namespace Engine
