/*
 * Checks independent helpers for ranges, easing, random draws, number texts, view cones and saved
 * poses against results that can be worked out by hand. Tests that draw random numbers or spawn
 * objects use the engine fixture, while the pure calculations run without it. Most cases sit at a
 * limit, such as a factor beyond 1, an empty range or an exhausted bag, because that is where the
 * helpers differ from plain arithmetic.
 */
#include <set>

#include "engine/core/random.h"
#include "foundation/utilities/abbrevation_utility.h"
#include "foundation/utilities/easing_function.h"
#include "foundation/utilities/navigation_utils.h"
#include "foundation/utilities/random_indexes_list.h"
#include "foundation/utilities/ranges.h"
#include "foundation/utilities/transform_saver.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using UtilitiesTest = Testing::EngineTest;

TEST_F(UtilitiesTest, RangesClampTruncateAndDrawAxisByAxis) {
    // The factor 2 is clamped to 1, which gives the upper end.
    EXPECT_EQ((FloatRange{10, 20}.Get(2)), 20);
    // Halfway is -1.5, which is truncated toward zero; flooring would give -2.
    EXPECT_EQ((IntRange{-3, 0}.Get(0.5f)), -1);
    EXPECT_EQ(Range::Lerp(FloatRange01(), 0.25f), 0.25f);
    // The point is projected on the range: (20 * 10) / (10 * 10) = 2. The sideways 7 has no effect
    // and the result is not clamped.
    EXPECT_EQ(Range::InverseLerp(Vector3Range{{}, {10, 0, 0}}, {20, 7, 0}), 2);
    // A range of zero length yields 0 instead of dividing by zero.
    EXPECT_EQ(Range::InverseLerp(Vector2Range{}, {1, 1}), 0);

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // The upper end is exclusive for integers, so 5 must not turn up.
        drawn.insert(IntRange{2, 5}.Random());
    }
    EXPECT_THAT(drawn, testing::ElementsAre(2, 3, 4));

    Engine::Random::Seed(7);
    Engine::RandomGenerator twin(7);
    // Braces evaluate from left to right, so the twin's draws fall on x, y and z in that order.
    // Random must draw once per axis in the same order to match.
    EXPECT_EQ((Vector3Range{Vec3::Zero, Vec3::One}.Random()),
              (Vec3{twin.Value(), twin.Value(), twin.Value()}));
}

TEST(EasingFunction, EveryCurveJoinsItsEnds) {
    for (const auto ease : Engine::EnumValues<EasingFunction::Ease>()) {
        const auto curve = EasingFunction::GetEasingFunction(ease).value();
        // The exponential curves miss their ends by up to 1/1024 of the distance, as 2^-10 is not
        // 0. Over the distance of 4 that is about 0.0039, just inside the wider tolerance.
        const float tolerance = Engine::EnumName(ease).ends_with("Expo") ? 0.004f : 1e-6f;
        EXPECT_NEAR(curve(3, 7, 0), 3, tolerance) << Engine::EnumName(ease);
        EXPECT_NEAR(curve(3, 7, 1), 7, tolerance) << Engine::EnumName(ease);
    }
    EXPECT_FALSE(EasingFunction::GetEasingFunction(EasingFunction::Ease(32)));
}

TEST(EasingFunction, KnownValues) {
    using namespace EasingFunction;
    // Linear clamps its input, so 2 gives 1, while EaseInQuad does not and gives 4. EaseInOutCubic
    // at 0.25 is 4 * 0.25^3 = 0.0625, and EaseOutCirc at 0.2 is the root of 1 - 0.8^2, which is
    // 0.6.
    const std::tuple<Function, float, float> cases[] = {{Linear, 2, 1},
                                                        {EaseInQuad, 2, 4},
                                                        {EaseInOutCubic, 0.25f, 0.0625f},
                                                        {EaseOutSine, 0.5f, 0.70711f},
                                                        {EaseInExpo, 0, 1 / 1024.0f},
                                                        {EaseOutCirc, 0.2f, 0.6f},
                                                        {EaseOutBounce, 0.5f, 0.765625f},
                                                        {EaseInBack, 0.5f, -0.0876975f},
                                                        {EaseOutElastic, 0.15f, 1.35355f}};
    for (const auto& [curve, value, expected] : cases) {
        EXPECT_NEAR(curve(0, 1, value), expected, 1e-5) << Engine::EnumName(curve.ease);
    }
    // The curve is 10 * t^3, so its slope is 30 * t^2, or 7.5 at 0.5.
    EXPECT_NEAR(GetEasingFunctionDerivative(Ease::EaseInCubic).value()(0, 10, 0.5f), 7.5f, 1e-4);
}

TEST_F(UtilitiesTest, ABagGivesEachIndexOnceAndNeverLoops) {
    RandomIndexesList bag(4);
    // Index 1 is still in the bag, so it is given as asked and removed, leaving 0, 2 and 3.
    EXPECT_EQ(bag.GetByIndex(1), 1);
    // A request for -1 leaves the choice to the bag. With 0 and 3 excluded, 2 is the one
    // candidate.
    EXPECT_EQ(bag.GetByIndex(-1, {0, 3}), 2);
    // The bag now holds just the two excluded indices. It has to throw, as drawing again until one
    // is allowed would never end.
    EXPECT_THROW(bag.GetByIndex(-1, {0, 3}), std::out_of_range);
    // Index 9 is not in the bag, so one of the remaining indices is given instead. The set makes
    // the order of the two draws irrelevant.
    EXPECT_EQ((std::set{bag.Value(), bag.GetByIndex(9)}), (std::set{0, 3}));
    EXPECT_EQ(bag.Value(), -1);
}

TEST(AbbrevationUtility, ShortensFromAThousand) {
    // Numbers below a thousand keep their own form, and the size is judged without the sign, so
    // -2500 becomes "-2.5K".
    const std::pair<float, const char*> cases[] = {{999, "999"},   {12.5f, "12.5"},
                                                   {1000, "1.0K"}, {-2500, "-2.5K"},
                                                   {1e6f, "1.0M"}, {3.2e9f, "3.2B"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number), text);
    }
}

TEST_F(UtilitiesTest, ViewConesIgnoreHeightAndTheFirstOfEqualsIsNearest) {
    // Seen from above, (1, 2) lies about 26.6 degrees off Forward, so 30 includes it and 20 does
    // not. The limit is therefore measured to one side, not across the whole cone.
    EXPECT_TRUE(NavigationUtils::InViewAngle({{}, Vec3::Forward, {1, 5, 2}, 30}));
    EXPECT_FALSE(NavigationUtils::InViewAngle({{}, Vec3::Forward, {1, 5, 2}, 20}));
    // A target straight overhead has no horizontal direction and counts as visible even in a cone
    // of 1 degree.
    EXPECT_TRUE(NavigationUtils::InViewAngle({{}, Vec3::Forward, {0, 5, 0}, 1}));

    const std::vector<Engine::Handle<Engine::Transform>> points{
        nullptr, Spawn(R"({"position": [0, 3, 0]})").GetTransform(),
        Spawn(R"({"position": [1, 0, 0]})").GetTransform(),
        Spawn(R"({"position": [-1, 0, 0]})").GetTransform()};
    // The null entry is skipped. The distances of the others are 3, 1 and 1, and the earlier of
    // the two equal points wins.
    EXPECT_EQ(NavigationUtils::GetNearest(points, Vec3::Zero), points[2]);
}

TEST_F(UtilitiesTest, ASavedPoseIsRestoredInTheSpaceAskedFor) {
    Engine::Transform& parent = Spawn(R"({"position": [0, 5, 0]})").GetTransform();
    Engine::Transform& child = Spawn(R"({"position": [1, 0, 0]})", &parent).GetTransform();
    TransformSaver saver;
    saver.SaveLocal(child);
    // The parent was not saved, so this must leave it at (0, 5, 0); the last check depends on
    // that.
    saver.Load(parent);
    // Load applies the saved local numbers as a world pose, which puts the child at (1, 0, 0)
    // despite its raised parent. LoadLocal applies them relative to the parent, which gives (1, 5,
    // 0).
    saver.Load(child);
    EXPECT_EQ(child.Position(), (Vec3{1, 0, 0}));
    saver.LoadLocal(child);
    EXPECT_EQ(child.Position(), (Vec3{1, 5, 0}));
}

}  // namespace
}  // namespace Game
