/*
 * Tests the generic pool without the engine, using integers as elements and callbacks that record
 * what the pool creates, destroys and warns about. An element's value is its serial number, so
 * expected numbers show which element came out and in what order.
 */
#include "foundation/pools/pool.h"

#include <deque>

#include "support/engine_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::ErrorOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Elements point at their serial number, counted from 0.
struct PoolTest : testing::Test {
    // The callbacks capture the fixture, so a pool must not outlive the test that made it.
    Pool<int*> MakePool(PoolSettings settings) {
        return {"Balls",
                {.create = [this] { return &made.emplace_back(int(made.size())); },
                 .destroy = [this](int* element) { destroyed.push_back(*element); },
                 .onRelease = [this](int* element) { onRelease(element); },
                 .onLogWarning = [this](const std::string& text) { warnings.push_back(text); }},
                settings};
    }

    // A deque keeps pointers to its elements valid while it grows at the end. With a vector, the
    // pointers held by the pool would dangle after a reallocation.
    std::deque<int> made;
    std::vector<int> destroyed;
    std::vector<std::string> warnings;
    std::function<void(int*)> onRelease = [](int*) {};
};

TEST_F(PoolTest, GrowsByItsStepAndKeepsNoMoreThanItsMaximum) {
    auto pool = MakePool({.InitialCapacity = 0, .MaxCapacity = 3, .SizeIncrementStep = 3});
    // The first Get creates 0, 1 and 2 and hands out the newest first. The fourth finds the pool
    // empty, creates 3, 4 and 5 and returns 5. Both growths together give one warning.
    for (const int expected : {2, 1, 0, 5}) {
        EXPECT_EQ(*pool.Get(), expected);
    }
    EXPECT_THAT(warnings, ElementsAre(StartsWith("Shortage of initial capacity")));

    // Elements 3 and 4 are idle, so taking back 1 reaches the maximum of 3. Element 2 no longer
    // fits and is destroyed, leaving 6 - 1 = 5 in all.
    pool.Release(&made[1]);
    pool.Release(&made[2]);
    EXPECT_THAT(destroyed, ElementsAre(2));
    EXPECT_THAT(warnings.back(), HasSubstr("max capacity:= 3"));
    EXPECT_EQ(pool.CountAll(), 5);
    EXPECT_EQ(*pool.Get(), 1);

    pool.Dispose();
    // Dispose destroys idle and handed-out elements alike, and 2 is not destroyed a second time.
    // The pool stays usable: the next growth makes 6, 7 and 8.
    EXPECT_THAT(destroyed, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(*pool.Get(), 8);
}

TEST_F(PoolTest, RefusesWhatItHasNotHandedOut) {
    auto pool = MakePool({});
    int foreign = 0;
    EXPECT_EQ(ErrorOf([&] { pool.Release(&foreign); }), "The item was created outside the pool");
    // Element 0 was created in advance and is still idle, so giving it back counts as a second
    // release.
    EXPECT_THAT(ErrorOf([&] { pool.Release(&made[0]); }), HasSubstr("already been released"));
    EXPECT_THAT(ErrorOf([&] { pool.Release(nullptr); }), HasSubstr("element"));
    EXPECT_EQ(pool.CountInactive(), 10);
}

TEST_F(PoolTest, AFailedReleaseLeavesTheElementHandedOut) {
    auto pool = MakePool({.InitialCapacity = 1});
    int* element = pool.Get();
    // The callback releases the element that is already being released. The inner call fails, and
    // the outer one must report that and keep the element as handed out.
    onRelease = [&](int* same) { pool.Release(same); };
    EXPECT_THAT(ErrorOf([&] { pool.Release(element); }),
                StartsWith("Release object to pool exception in pool := Balls."));
    EXPECT_EQ(pool.CountInactive(), 0);

    onRelease = [](int*) {};
    // This can return the element only because the failed release left it among the active ones.
    pool.ReleaseAllActive();
    EXPECT_EQ(pool.CountInactive(), 1);
}

}  // namespace
}  // namespace Game
