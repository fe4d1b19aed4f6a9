/*
 * Checks the helpers around the animator: commands that set parameters or play states, the
 * receiver that passes animation events to listeners, and the component that hides an object when
 * its animation ends. The tests share one spawned animator whose short states give the times they
 * count with.
 */
#include "foundation/animation/animator_commands.h"
#include "foundation/animation/animator_event_receiver.h"
#include "foundation/animation/hide_after_animation.h"
#include "foundation/constants/animator_hash.h"
#include "foundation/extensions/animator_extensions.h"
#include "support/engine_test.h"

namespace Game {
namespace {

struct AnimationTest : Testing::EngineTest {
    void Count() { ++count; }

    // Idle lasts 1.5 s, which the hiding test measures against. Run raises its Step event at 0.2
    // s, which the event test does.
    Engine::SceneObject& object = Spawn(R"({"components": {"Animator": {"controller": {
        "floats": {"Offset": 0}, "bools": {"IsRunning": false}, "triggers": ["Attack", "Lose"],
        "states": {"Idle": {"length": 1.5},
                   "Run": {"length": 1, "events": [{"name": "Step", "time": 0.2}]}}}}}})");
    Engine::Animator& animator = object.RequireComponent<Engine::Animator>();
    int count = 0;
};

TEST_F(AnimationTest, CommandsRunInOrderAndAskTheirPredicateLate) {
    bool isRunning = false;
    // The predicate captures isRunning by reference, and the variable changes after the command is
    // built. Seeing true later proves that it is asked on Execute. Offset is set twice, and the 2
    // that remains shows the order.
    const CompositeAnimatorCommand command{
        SetFloatAnimatorCommand(AnimatorHash::Offset, 1.0f),
        SetFloatAnimatorCommand(AnimatorHash::Offset, 2.0f),
        SetBoolAnimationCommand(AnimatorHash::IsRunning, [&] { return isRunning; }),
        SetTriggerAnimationCommand(AnimatorHash::Attack)};
    isRunning = true;
    command.Execute(animator);
    EXPECT_TRUE(animator.GetBool(AnimatorHash::Attack));

    // The last argument clears the other triggers, so Attack is gone, while the bool and the float
    // keep their values.
    AnimatorExtensions::SetTrigger(animator, AnimatorHash::Lose, true);
    EXPECT_FALSE(animator.GetBool(AnimatorHash::Attack));
    EXPECT_TRUE(animator.GetBool(AnimatorHash::IsRunning));
    EXPECT_EQ(animator.GetFloat(AnimatorHash::Offset), 2.0f);
}

TEST_F(AnimationTest, AListedLayerThatShowsTheStateKeepsItsPhase) {
    PlayRandomAnimationCommand(AnimatorHash::Run, {0}).Execute(animator);
    const float phase = animator.CurrentState().normalizedTime;
    // Layer 0 is listed and already shows Run, so the phase is left alone. Without a list the
    // command starts the state again at another random phase.
    PlayRandomAnimationCommand(AnimatorHash::Run, {0}).Execute(animator);
    EXPECT_EQ(animator.CurrentState().normalizedTime, phase);
    PlayRandomAnimationCommand(AnimatorHash::Run).Execute(animator);
    EXPECT_NE(animator.CurrentState().normalizedTime, phase);
}

TEST_F(AnimationTest, EventsOfOneNameAreDebounced) {
    auto& receiver = object.AddComponent<AnimatorEventReceiver>();
    // Inside a test, this points to a class derived from the fixture. The variable gives the
    // pointer the type that Count belongs to.
    AnimationTest* listener = this;
    for (const char* name : {"Step", "Step", "Hit"}) {
        receiver.AddListener(name, listener, &AnimationTest::Count);
    }
    PlayAnimationCommand(AnimatorHash::Run).Execute(animator);
    RunSeconds(0.25);
    // The clip raised Step at 0.2 s, so this call comes 0.05 s later and is dropped. The count of
    // 1 also shows that adding the same listener twice calls it once.
    receiver.InvokeEvent("Step");
    EXPECT_EQ(count, 1);

    // Another name has its own wait, so Hit counts at once. The next Step comes 0.15 s after the
    // first and counts again, which makes 3.
    receiver.InvokeEvent("Hit");
    RunSeconds(0.1);
    receiver.InvokeEvent("Step");
    EXPECT_EQ(count, 3);

    receiver.RemoveListener("Step", listener, &AnimationTest::Count);
    // Leaves enough time for the wait to be over, so the silence comes from the removal. One
    // removal is enough for the listener that was added twice.
    RunSeconds(0.2);
    receiver.InvokeEvent("Step");
    EXPECT_EQ(count, 3);
}

TEST_F(AnimationTest, HidingStartsAfreshOnEachActivation) {
    object.AddComponent<HideAfterAnimation>();
    RunSeconds(1.0);
    object.SetActive(false);
    object.SetActive(true);
    // The second spent before the deactivation does not count: the object stays active 1.45 s
    // after the new activation and is hidden by 1.55 s, around the 1.5 s of Idle.
    RunSeconds(1.45);
    EXPECT_TRUE(object.IsActiveSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(object.IsActiveSelf());
}

}  // namespace
}  // namespace Game
