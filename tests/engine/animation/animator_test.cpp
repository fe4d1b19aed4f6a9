/*
 * Drives animators with small controllers written in JSON, and one with a real model, then reads
 * the moved transforms, the current state and the events raised. A parameter or state set by a
 * test takes effect in the frames run after it, so each check follows a step. The track tests need
 * no scene: they sample keys directly and demand that the shortcuts, a hint where to search and a
 * mark for stillness, do not change a result.
 */
#include "engine/animation/animator.h"

#include <array>
#include <bit>
#include <cstdint>

#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

// Keeps the names in the order heard, each followed by a space, so one string shows both order and
// number.
struct Ear final : Component, IAnimationEventListener {
    void OnAnimationEvent(const std::string& name) override { heard += name + " "; }

    std::string heard;
};

// The car climbs 8 m in 2 s of clip time, and a pace of 2 plays that in one second. Hum has no
// track for the car, so blending into it brings the car back down to 0.
constexpr const char* Lift = R"({"children": [{"name": "Car"}], "components": {"Animator": {
    "controller": {
        "floats": {"Pace": 2}, "bools": {"IsBusy": false}, "triggers": ["Call"],
        "states": {
            "Parked": {},
            "Rise": {"speedParameter": "Pace", "events": [{"name": "Ding", "time": 1.5}], "clip":
                {"tracks": [{"target": "Car", "property": "Position", "keys": [[0, 0], [2, [0, 8, 0]]]}]}},
            "Hum": {"loop": true, "length": 0.5, "events": [{"name": "Tick", "time": 0}]}},
        "transitions": [
            {"to": "Rise", "when": ["Call", "!IsBusy"]},
            {"from": "Rise", "to": "Hum", "blend": 1}]}}}})";

class AnimatorTest : public Testing::EngineTest {};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionWhichPlaysBlendsAndRaisesEvents) {
    SceneObject& lift = Spawn(Lift);
    const Ear& ear = lift.AddComponent<Ear>();
    Animator& animator = lift.RequireComponent<Animator>();
    const Transform& car = lift.Find("Car")->GetTransform();
    // Given in clip time: the pace of 2 does not halve it.
    EXPECT_EQ(animator.EventTime("Ding"), 1.5f);

    animator.SetBool("IsBusy", true);
    // The trigger stays set while the transition is blocked by the flag; the unknown one below is
    // ignored.
    animator.SetTrigger("Call");
    animator.SetTrigger("Unknown");
    RunSeconds(1.0);
    EXPECT_EQ(animator.CurrentState().id, AnimatorId("Parked"));

    animator.SetBool("IsBusy", false);
    RunSeconds(0.5);
    // Half a second at double pace is 1 s of the clip, halfway up to 8.
    EXPECT_NEAR(car.Position().y, 4.0f, 0.01f);
    // The length does count the pace: 2 s divided by 2.
    EXPECT_EQ(animator.CurrentState().length, 1.0f);
    RunSeconds(1.25);
    // Rise ended after 1 s and the blend has run for 0.75 s, so a quarter of the 8 m is left. Hum
    // ticked at its start and again after 0.5 s.
    EXPECT_NEAR(car.Position().y, 2.0f, 0.2f);
    EXPECT_EQ(ear.heard, "Ding Tick Tick ");
}

TEST_F(AnimatorTest, ReactivationRestoresTheDefaults) {
    SceneObject& lift = Spawn(Lift);
    Animator& animator = lift.RequireComponent<Animator>();
    // With no pace the clip stands still, so the frame below shows exactly the half at which it
    // was started.
    animator.SetFloat("Pace", 0.0f);
    animator.Play("Rise", 0, 0.5f);
    RunFrames();
    EXPECT_EQ(lift.Find("Car")->GetTransform().Position().y, 4.0f);

    lift.SetActive(false);
    lift.SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.GetFloat("Pace"), 2.0f);
    EXPECT_EQ(lift.Find("Car")->GetTransform().Position().y, 0.0f);
}

TEST_F(AnimatorTest, ARefusedTransitionIsTriedAgainOnceAParameterOrTheStateChanges) {
    SceneObject& lift = Spawn(R"({"components": {"Animator": {"controller": {
        "floats": {"Load": 0}, "triggers": ["Call"],
        "states": {"Parked": {}, "Rise": {"length": 1}, "Hum": {"length": 1}},
        "transitions": [
            {"from": "Parked", "to": "Rise", "when": "Load > 0.5"},
            {"from": "Rise", "to": "Hum", "when": "!Call"}]}}}})");
    Animator& animator = lift.RequireComponent<Animator>();
    const auto isIn = [&](const char* state) {
        return animator.CurrentState().id == AnimatorId(state);
    };
    animator.SetTrigger("Call");
    // Equal is not greater, so the lift stays parked.
    animator.SetFloat("Load", 0.5f);
    RunFrames(2);
    EXPECT_TRUE(isIn("Parked"));
    animator.SetFloat("Load", 1.0f);
    // It goes no further than Rise, because Call is still set and the next transition wants it
    // unset.
    RunFrames(2);
    EXPECT_TRUE(isIn("Rise"));
    animator.ResetAllTriggers();
    RunFrames();
    EXPECT_TRUE(isIn("Hum"));
    RunFrames(2);
    animator.Play("Parked");
    // Load is still 1, so the return to Parked alone brings the transition back into play. Just
    // one frame, as the next could already lead on to Hum.
    RunFrames();
    EXPECT_TRUE(isIn("Rise"));
}

TEST(AnimationTrack, ASampleIsTheSameWhereverTheSearchForItsKeysBegins) {
    AnimationTrack track;
    // Two keys share the time 0.5, which makes a jump, the hardest place for a search to settle on
    // the same key.
    track.keys = {{0.0f, {0, 0, 0, 0}},
                  {0.5f, {1, 2, 0, 0}},
                  {0.5f, {3, 2, 0, 0}, Ease::OutQuad},
                  {1.25f, {-1, 4, 1, 0}, Ease::InOutSine},
                  {2.0f, {5, 5, 5, 0}}};
    // Kept from one sample to the next. The times run forwards and then fall back from 3.0 to 0.1,
    // so the hint is also tried when it lies too far ahead.
    std::size_t carried = 0;
    for (const float time :
         {-1.0f, 0.0f, 0.2f, 0.5f, 0.7f, 1.25f, 1.3f, 1.9f, 2.0f, 3.0f, 0.1f, 1.0f, 0.5f, 0.0f}) {
        std::size_t fresh = track.keys.size() + 10;  // Too far off to be tried: a plain search.
        const AnimationTrack::Value expected = track.Sample(time, fresh);
        EXPECT_EQ(track.Sample(time, carried), expected) << time;
        // Goes past the last key on purpose, as a hint may be out of range.
        for (std::size_t start = 0; start <= track.keys.size() + 1; ++start) {
            // A copy, since Sample may change the hint it is given and the loop counts with the
            // original.
            std::size_t hint = start;
            EXPECT_EQ(track.Sample(time, hint), expected) << time << " from " << start;
        }
    }
}

TEST(AnimationTrack, AStillTrackGivesWhatItsFullSampleGivesToTheBit) {
    // Comparing floats would take -0 and 0 for equal; their bits differ.
    const auto bits = [](const AnimationTrack::Value& value) {
        return std::bit_cast<std::array<std::uint32_t, 4>>(value);
    };
    const AnimationTrack::Value held{0.0f, -0.25f, 3.0f, 1.0f};
    // The last two curves overshoot the range from 0 to 1, which must not show when both ends are
    // the same.
    for (const Ease ease : {Ease::Linear, Ease::InBack, Ease::OutElastic}) {
        AnimationTrack track;
        track.property = AnimatedProperty::Rotation;
        track.isQuaternion = true;
        track.keys = {{0.25f, held}, {0.5f, held, ease}, {1.0f, held, ease}};
        // Only the copy is marked, so the original still goes through the full sample.
        AnimationTrack marked = track;
        marked.FindStillness();
        ASSERT_TRUE(marked.isStill);
        for (const float time : {-1.0f, 0.25f, 0.3f, 0.45f, 0.6f, 0.9f, 1.0f, 2.0f}) {
            std::size_t full = 0;
            std::size_t still = 0;
            EXPECT_EQ(bits(marked.Sample(time, still)), bits(track.Sample(time, full))) << time;
        }
    }
    // A blend would turn -0 into 0, and the two differ where a sign is read.
    AnimationTrack negativeZero;
    negativeZero.keys = {{0.0f, {-0.0f, 1.0f, 0.0f, 0.0f}}, {1.0f, {-0.0f, 1.0f, 0.0f, 0.0f}}};
    negativeZero.FindStillness();
    EXPECT_FALSE(negativeZero.isStill);
    AnimationTrack moving;
    // Differs from the first key in the last component alone, which is enough to count as moving.
    moving.keys = {{0.0f, held}, {1.0f, {0.0f, -0.25f, 3.0f, 0.5f}}};
    moving.FindStillness();
    EXPECT_FALSE(moving.isStill);
}

TEST_F(AnimatorTest, AModelsClipMovesItsSkeletonUntilTheAnimatorIsStopped) {
    SceneObject& runner = Spawn(R"({"template": "models/characters/janitor.glb", "components": {
        "Animator": {"model": "models/characters/janitor.glb",
                     "controller": {"states": {"Run": {"loop": true}}}}}})");
    Animator& animator = runner.RequireComponent<Animator>();
    const Transform& foot = *animator.GetBone(HumanoidBone::LeftFoot);
    EXPECT_LT(foot.Position().x, 0.0f);

    float back = 0.0f;
    float front = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        back = std::min(back, foot.Position().z);
        // Both limits start at 0 and only widen, so their difference is the foot's whole swing
        // over the 60 frames.
        front = std::max(front, foot.Position().z);
    }
    EXPECT_GT(front - back, 0.4f);

    // A copy, because the reference follows the bone. At speed 0 the pose must hold where it is
    // and not fall back to the model's own.
    const Vec3 frozen = foot.Position();
    animator.SetSpeed(0.0f);
    RunSeconds(0.2);
    EXPECT_THAT(foot.Position(), IsNear(frozen, 1e-5f));
}

}  // namespace
}  // namespace Engine
