/*
 * Checks tweens, sequences and delayed calls by running simulated time and reading the ball's pose
 * at chosen moments. Callbacks made by Note append to one journal, which shows both which of them
 * ran and in what order. Linear easing is set where a value is checked midway, so it can be worked
 * out by hand. Curves and easing functions are tested at the end without a scene.
 */
#include "engine/scene/tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

class TweenTest : public Testing::EngineTest {
protected:
    std::function<void()> Note(std::string text) {
        return [this, text] { journal += text + " "; };
    }

    Transform& ball = SceneObject::Create("Ball").GetTransform();
    std::string journal;
};

TEST_F(TweenTest, EasesFromWhereItsTargetIsWhenItStarts) {
    // The start is read when the tween begins, not when it is made. At half time the default ease
    // has covered three quarters of the way from 2 to 10, which gives 8; from the origin it would
    // be 7.5.
    Tweens::Move(ball, {10, 0, 0}, 1.0f).OnComplete(Note("done")).OnKill(Note("killed"));
    ball.SetPosition({2, 0, 0});
    RunSeconds(0.5);
    EXPECT_THAT(ball.Position(), IsNear(Vec3{8, 0, 0}, 1e-3f));
    RunSeconds(0.5);
    EXPECT_EQ(ball.Position(), (Vec3{10, 0, 0}));
    EXPECT_EQ(journal, "done killed ");
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderEvenWithinOneFrame) {
    const auto make = [&] {
        // Puts the ball back, so that the second run starts from the same pose as the first.
        ball.SetLocalPose({}, {}, Vec3::One);
        return Sequence(*this)
            .Append(Tweens::Move(ball, {1, 0, 0}, 0.5f).OnComplete(Note("moved")))
            .Join(Tweens::Scale(ball, 3.0f, 1.0f).SetEase(Ease::Linear))
            .AppendInterval(0.5f)
            .AppendCallback(Note("rested"))
            .Append(Tweens::Move(ball, {1, 0, 4}, 2.0f).SetEase(Ease::Linear))
            .Append(Tweens::Move(ball, {1, 20, 4}, 2.0f).SetEase(Ease::Linear))
            .OnComplete(Note("done"));
    };
    // The joined scale lasts until 1.0 and the pause until 1.5, so the long moves fill 1.5 to 3.5
    // and 3.5 to 5.5. The checks at 0.5, 2.5 and 4.5 fall halfway through a linear step.
    make();
    RunSeconds(0.5);
    EXPECT_THAT(ball.LocalScale(), IsNear(Vec3::One * 2.0f, 1e-3f));
    RunSeconds(2.0);
    EXPECT_THAT(ball.Position(), IsNear(Vec3{1, 0, 2}, 1e-3f));
    RunSeconds(2.0);
    EXPECT_THAT(ball.Position(), IsNear(Vec3{1, 10, 4}, 1e-2f));
    RunSeconds(1.0);
    // Finishing in one call must still start a step where the last one ended and run the callbacks
    // in order.
    make().Complete();
    EXPECT_EQ(ball.Position(), (Vec3{1, 20, 4}));
    EXPECT_EQ(journal, "moved rested done moved rested done ");
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    Tweens::Scale(ball, 3.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Sequence(*this)
        .AppendCallback(Note("again"))
        .Append(Tweens::Move(ball, {4, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .SetLoops(Tween::Forever);
    // At 1.25 the scale has reached 3 and come a quarter of the way back, to 2.5. The sequence
    // restarts its move from 0 and not from 4, so x is 1. By 2.25 its callback has run at 0, 1 and
    // 2 seconds.
    RunSeconds(1.25);
    EXPECT_NEAR(ball.LocalScale().x, 2.5f, 1e-3f);
    EXPECT_NEAR(ball.Position().x, 1.0f, 1e-3f);
    RunSeconds(1.0);
    EXPECT_EQ(ball.LocalScale().x, 1.0f);
    EXPECT_EQ(journal, "again again again ");
}

TEST_F(TweenTest, KillingFromACallbackSparesOnlyWhatComesAfter) {
    Time::SetScale(0.0f);
    // With scaled time stopped, this tween can be killed but not completed. Delayed calls run on
    // regardless.
    Tweens::Move(ball, {1, 0, 0}, 0.01f).OnComplete(Note("scaled")).OnKill(Note("killed"));
    DelayedCall(*this, 0.1f, [&] {
        // The note due in the same frame dies before its turn, while the call made after the kill
        // survives.
        KillAllTweens();
        DelayedCall(*this, 0.1f, Note("later"));
    });
    DelayedCall(*this, 0.1f, Note("same frame"));
    RunSeconds(1.0);
    EXPECT_EQ(journal, "killed later ");
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    const Tween alone = Tweens::Move(ball, {1, 0, 0}, 1.0f).OnKill(Note("killed"));
    // The sequence is tied to the fixture and not to the ball, so it passes over the step whose
    // target is gone and still reaches its callback.
    Sequence(*this).Append(Tweens::Scale(ball, 0.0f, 0.5f)).AppendCallback(Note("goes on"));
    ball.GetObject().Destroy();
    RunSeconds(2.0);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_EQ(journal, "goes on ");
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve arc({{0, 0}, {0.2f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(arc.Evaluate(0.2f), 1.0f);
    // Beyond the last key the curve keeps that key's value.
    EXPECT_EQ(arc.Evaluate(5.0f), 0.0f);
    for (float t = 0.0f; t < 1.0f; t += 0.01f) {
        EXPECT_THAT(arc.Evaluate(t), testing::AllOf(testing::Ge(0.0f), testing::Le(1.0001f)));
    }
    // Two keys make a straight line: 2 plus a quarter of the way to 4.
    EXPECT_FLOAT_EQ(Curve({{0, 2}, {2, 4}}).Evaluate(0.5f), 2.5f);
    for (const Ease ease : EnumValues<Ease>()) {
        // Asks just inside both ends, where special treatment of exactly 0 or 1 would not help.
        EXPECT_NEAR(Evaluate(ease, 0.0001f), 0.0f, 0.02f) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1.0f, 0.02f) << EnumName(ease);
    }
}

}  // namespace
}  // namespace Engine
