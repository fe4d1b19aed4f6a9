/*
 * Loads small scenes from inline JSON, sets off a blast or slow motion, runs the engine for a set
 * time and checks speeds, positions and the time scale. The blast tests share one two-part
 * template, whose part Left rests one unit left of the root, so the expected speeds can be worked
 * out by hand. Load must come first, as the lookups search the loaded scene.
 */
#include "app/game_types.h"
#include "engine/core/fixed_step.h"
#include "engine/core/time.h"
#include "gameplay/effects/explosion.h"
#include "gameplay/effects/manual_explosion.h"
#include "gameplay/effects/slow_motion.h"
#include "support/one_scene_test.h"

namespace Game {
namespace {

using Engine::Rigidbody;
using Testing::IsNear;

struct EffectsTest : Testing::OneSceneTest {
    EffectsTest() { RegisterGameTypes(Engine::TypeTable::Get()); }
};

TEST_F(EffectsTest, AShatterReturnsWholeToThePoolAfterItsTime) {
    Load(R"({"components": {"PoolManager": {"freeContainer": "."},
        "ShattersCreator": {"hideDelay": 1, "shatterBrick": "two_part_shatter.json"},
        "ShatterManualExplosion": {"force": {"min": 4, "max": 4}, "radius": 2}}})");
    Shatter& shatter =
        Get<ShattersCreator>().Create(std::make_shared<Engine::Material>(), {0, 5, 0});
    Get<ShatterManualExplosion>().Explode2(shatter, {0, 5, 0});
    // Left rests one unit from the centre, half the radius of 2, so half the force of 4 reaches
    // it.
    EXPECT_THAT(Get<Rigidbody>("Left").Velocity(), IsNear(Vec3{-2, 0, 0}, 0.01f));
    RunSeconds(1.1);
    EXPECT_TRUE(shatter.IsPushed());

    EXPECT_EQ(&Get<ShattersCreator>().Create(At(".")), &shatter);
    // A leftover speed of 2 would carry Left a whole unit in this time, so its rest position below
    // shows that the speed was cleared.
    RunSeconds(0.5);
    EXPECT_THAT(At("Left").Position(), IsNear(Vec3{-1, 0, 0}, 0.001f));
    Get<ShattersCreator>().Reset();
    EXPECT_TRUE(shatter.IsPushed());
}

TEST_F(EffectsTest, AnExplosionFromTheMiddleOfItsBodiesPushesThemApart) {
    for (const std::string picker :
         {R"("AreaPicker": {"detectRadius": 9})", R"("ShatterPicker": {"shatter": "Brick"})"}) {
        Load(R"({"components": {)" + picker + R"(, "ExplosionController": {"picker": ".",
            "fromVolumeCenter": true, "effect": "Flash", "explosion": {"force": 5, "radius": 4}}},
          "children": [{"template": "two_part_shatter.json"}, {"name": "Flash", "active": false}]})");
        // This point lies right of both parts and would drive both left, so Right can move right
        // only if the centre of the bodies is used.
        Get<ExplosionController>().Explode({5, 0, 0});
        EXPECT_LT(Get<Rigidbody>("Left").Velocity().x, -3.0f) << picker;
        EXPECT_GT(Get<Rigidbody>("Right").Velocity().x, 3.0f) << picker;
        EXPECT_TRUE(Object("Flash").IsActiveSelf());
        scene->Destroy();
        RunFrames();
    }
}

TEST_F(EffectsTest, APartBeyondAManualBlastOnlySpins) {
    Load(R"({"components": {
        "ShatterExplosion": {"manualExplosion": {
          "force": {"min": 4, "max": 4}, "torque": {"min": 9, "max": 9}, "radius": 2}},
        "TestExplosion": {"center": "Bomb", "shatters": ["Brick"], "shatterExplosion": "."}},
      "children": [{"template": "two_part_shatter.json"}, {"name": "Bomb", "position": [2, 0, 0]}]})");
    // Right is one unit from the bomb, but Left is three away, outside the radius of 2.
    Get<TestExplosion>().Explode();
    RunFrames(3);
    EXPECT_NEAR(Get<Rigidbody>("Right").Velocity().x, -2.0f, 0.05f);
    EXPECT_EQ(Get<Rigidbody>("Left").Velocity(), Vec3::Zero);
    EXPECT_LT(Get<Rigidbody>("Left").AngularVelocity().x, 0.0f);
}

TEST_F(EffectsTest, SlowMotionShortensTheStepsAndEndsWithItsScene) {
    Load(R"({"components": {"Rigidbody": {"useGravity": false, "drag": 0}, "SphereCollider": {},
        "SlowMotionController": {
          "enterSlowAnimation": {"targetValue": 0.2, "duration": 0.5, "useFixedDeltaTime": true},
          "exitSlowAnimation": {"targetValue": 0.8, "duration": 0.1}}}})");
    Get<SlowMotionController>().Activate();
    RunSeconds(0.55);
    // The normal step of 0.02 times the slow scale of 0.2.
    EXPECT_FLOAT_EQ(Engine::FixedStep::Get().Length(), 0.004f);
    Get<Rigidbody>().SetVelocity({10, 0, 0});
    RunSeconds(1.0);
    EXPECT_NEAR(At(".").Position().x, 2.0f, 0.1f);

    Get<SlowMotionController>().Deactivate();
    RunSeconds(0.2);
    // The exit animation ends at its own target, so the return to 1 below comes from destroying
    // the scene.
    EXPECT_EQ(Engine::Time::Scale(), 0.8f);
    scene->Destroy();
    RunFrames();
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(Engine::FixedStep::Get().Length(), 0.02f);
}

}  // namespace
}  // namespace Game
