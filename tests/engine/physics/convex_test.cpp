#include "engine/physics/simulation/convex.h"

#include <random>

#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

class Shapes {
public:
    explicit Shapes(unsigned seed) : _random(seed) {}

    float Between(float low, float high) {
        return std::uniform_real_distribution(low, high)(_random);
    }

    Quat Turn() { return Quat::Euler(Between(-180, 180), Between(-180, 180), Between(-180, 180)); }

    /// A sphere, an upright or turned capsule, or a turned box, some of them slabs. The search is
    /// less sure of itself near a slab of a few millimetres or a capsule with hardly any core.
    Solid Any(Vec3 center) {
        switch (std::uniform_int_distribution(0, 4)(_random)) {
            case 0:
                return {center, Quat::Identity, {}, Between(0.05f, 0.8f)};
            case 1:
                return Solid::Capsule(center, Quat::Identity, Between(0.1f, 0.5f),
                                      Between(1, 2.5f));
            case 2: {
                const float radius = Between(0.02f, 0.3f);
                return Solid::Capsule(center, Turn(), radius, radius * 2 + Between(0.1f, 1.2f));
            }
            case 3:
                return {center, Turn(), {Between(0.5f, 2), Between(0.05f, 0.1f), Between(0.5f, 2)}};
            default:
                return {center, Turn(), {Between(0.05f, 2), Between(0.05f, 2), Between(0.05f, 2)}};
        }
    }

private:
    std::mt19937 _random;
};

TEST(ConvexContact, AgreesWithTheGeneralSearchOnContactAndOverlapInAnyPose) {
    Shapes shapes(7);
    int apart = 0;
    int overlapping = 0;
    for (int i = 0; i < 20000; ++i) {
        const Convex first(shapes.Any({shapes.Between(-1, 1), shapes.Between(-1, 1), 0}));
        const Convex second(shapes.Any({shapes.Between(-1, 1), shapes.Between(-1, 1), 0.5f}));
        const Contact exact = first.ContactWith(second);
        const Contact searched = first.SearchContactWith(second);
        SCOPED_TRACE(i);
        ASSERT_NEAR(exact.depth, searched.depth, 1e-3f);
        if (std::abs(searched.depth) > 1e-3f) {
            ASSERT_EQ(first.Overlaps(second), searched.depth > 0.0f);
        }
        // The point lies on the other, where the first reaches deepest into it or comes nearest.
        // Where the cores meet, the search answers, with a point of its own choosing.
        if (exact.normal != searched.normal || exact.point != searched.point) {
            const Vec3 onFirst = exact.point - exact.normal * exact.depth;
            ASSERT_NEAR(second.GetSolid().SignedDistance(exact.point), 0.0f, 2e-3f);
            ASSERT_NEAR(first.GetSolid().SignedDistance(onFirst), 0.0f, 2e-3f);
        }
        // The deeper two shapes overlap, the less sure the search is of its direction. Shapes
        // side by side touch along a stretch, in which either may pick another point.
        if (searched.depth < 0.05f) {
            ASSERT_THAT(exact.normal, IsNear(searched.normal, 1e-2f));
            ASSERT_NEAR(Dot(exact.point - searched.point, exact.normal), 0.0f, 1e-3f);
        }
        (exact.depth > 0.0f ? overlapping : apart) += 1;
    }
    EXPECT_GT(apart, 4000);
    EXPECT_GT(overlapping, 4000);
}

TEST(ConvexContact, TakesTheMiddleOfWhatLiesSideBySide) {
    const Solid character = Solid::Capsule({0, 1, 0}, Quat::Identity, 0.5f, 2);
    const struct {
        Solid other;
        float depth;
        Vec3 normal;
        Vec3 point;
    } cases[] = {
        // A wall taller than the character, turned about the upright.
        {{{0.7f, 1.5f, 0}, Quat::Euler(0, 90, 0), {3, 2, 0.25f}, 0},
         0.05f,
         {-1, 0, 0},
         {0.45f, 1, 0}},
        // A low wall and a ledge overhead: the middle of the stretch of the core beside each.
        {{{0.7f, 0.5f, 0}, Quat::Identity, {0.25f, 0.5f, 3}, 0},
         0.05f,
         {-1, 0, 0},
         {0.45f, 0.749f, 0}},
        {{{0.7f, 2, 0}, Quat::Identity, {0.25f, 1, 3}, 0}, 0.05f, {-1, 0, 0}, {0.45f, 1.251f, 0}},
        // A slab as thin as a box can be, which the search puts a millimetre or two off.
        {{{0, -0.001f, 0}, Quat::Euler(0, 20, 0), {3, 0.002f, 3}, 0},
         0.001f,
         {0, 1, 0},
         {0, 0.001f, 0}},
        // A second character further up.
        {Solid::Capsule({0.8f, 1.4f, 0}, Quat::Identity, 0.4f, 2),
         0.1f,
         {-1, 0, 0},
         {0.4f, 1.15f, 0}},
    };
    for (const auto& [other, depth, normal, point] : cases) {
        const Contact contact = Convex(character).ContactWith(Convex(other));
        EXPECT_NEAR(contact.depth, depth, 1e-4f);
        EXPECT_THAT(contact.normal, IsNear(normal, 1e-4f));
        EXPECT_THAT(contact.point, IsNear(point, 1e-4f));
    }
}

}  // namespace
}  // namespace Engine
