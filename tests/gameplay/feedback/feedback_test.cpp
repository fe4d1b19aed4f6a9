/*
 * Spawns effects and a follower from JSON, drives them through Show, Execute or a moved target,
 * and checks the objects after some simulated time.
 */
#include "app/game_types.h"
#include "engine/core/time.h"
#include "gameplay/feedback/effect.h"
#include "gameplay/feedback/effect_feedback.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Testing::IsNear;

class FeedbackTest : public Testing::EngineTest {
protected:
    FeedbackTest() { RegisterGameTypes(Engine::TypeTable::Get()); }
};

TEST_F(FeedbackTest, AnEffectHidesAfterItsLatestShowEvenWithTimeStopped) {
    Engine::SceneObject& object = Spawn(R"({"active": false, "components": {
        "Effect": {"hideAfterFinish": true, "hideDelay": 1}}})");
    // Scaled time now stands still, so the object can hide only if its delay counts unscaled time.
    Engine::Time::SetScale(0.0f);
    for (int show = 0; show < 2; ++show) {
        object.RequireComponent<Effect>().Show();
        RunSeconds(0.7);
        // On the second pass 1.4 seconds have gone by since the first Show, so the object stays
        // only if the second one restarted the delay of 1.
        EXPECT_TRUE(object.IsActiveSelf());
    }
    RunSeconds(0.4);
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(FeedbackTest, APooledEffectIsPlacedTurnedAndReused) {
    const auto& feedback = Spawn(R"({"components": {"PoolManager": {}, "EffectFeedback": {
        "originalRotation": true,
        "effect": {"name": "Puff", "rotation": [0, 90, 0], "components": {
            "ParticleSystem": {"duration": 0.5}, "PoolEffect": {}}}}}})")
                               .RequireComponent<EffectFeedback>();
    const PoolEffect& first = feedback.Execute({1, 2, 3});
    EXPECT_EQ(first.Position(), (Vec3{1, 2, 3}));
    EXPECT_THAT(first.GetTransform().Forward(), IsNear(Vec3::Right, 0.001f));
    RunSeconds(1.0);
    // The half-second effect is back in the pool by now and is handed out again; the false drops
    // the turn that the first call kept.
    EXPECT_EQ(&feedback.Execute({4, 0, 0}, false), &first);
    EXPECT_THAT(first.GetTransform().Forward(), IsNear(Vec3::Forward, 0.001f));
}

TEST_F(FeedbackTest, AFollowerKeepsItsBoundsAndLetsGoOfASunkenTarget) {
    const Engine::SceneObject& root = Spawn(R"({"children": [{"name": "Target"},
        {"name": "Follower", "components": {"MoveFollower": {
            "isActive": true, "target": "Target", "hasBounds": true, "bounds": {"min": -1, "max": 1}}}}]})");
    // The steps build on each other: x = 5 is cut to the bound 1, a target just below zero leaves
    // y at the earlier 2, and one at -1 isn't followed at all.
    const std::pair<Vec3, Vec3> steps[] = {
        {{5, 2, 3}, {1, 2, 3}}, {{0, -0.005f, 4}, {0, 2, 4}}, {{-1, -1, 9}, {0, 2, 4}}};
    for (const auto& [target, expected] : steps) {
        root.Find("Target")->GetTransform().SetPosition(target);
        RunFrames();
        EXPECT_EQ(root.Find("Follower")->GetTransform().Position(), expected);
    }
}

}  // namespace
}  // namespace Game
