/*
 * Exercises what units see, what their sensor rays hit and where navigation searches lead. The
 * sight and sensor scenes are built from thin boxes whose expected hits can be worked out by hand.
 * Sight answers are kept within a step, so the order of moves, new boxes and frames matters.
 */
#include "app/installers/navigation_installer.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "units/movement/unit_navigation_service.h"
#include "units/navigation/navigation_service.h"
#include "units/sight/unit_field_of_view_service.h"
#include "units/units_test.h"

namespace Game {
namespace {

using Testing::IsNear;
using SensesTest = Testing::UnitsTest;

TEST_F(SensesTest, AHunterSeesOnlyWhatIsAheadInRangeAndInTheOpen) {
    const UnitId hunter = AddHunter();
    AddBox({-2, 1, 3}, {2, 2, 0.2f});
    // One victim for each reason to go unseen: the line to (-4, 0, 6) crosses z = 3 at x = -2, the
    // middle of the box; the second is behind the hunter and the third out of range.
    const std::vector<UnitId> unseen = {AddVictim({-4, 0, 6}), AddVictim({0, 0, -2}),
                                        AddVictim({0, 0, 11})};
    auto& sight = Get<IUnitFieldOfViewService>();
    EXPECT_EQ(sight.TryGetClosestTarget(hunter, unseen), std::nullopt);

    // Mirrors the hidden spot at (-4, 0, 6), so angle and distance are the same and only the box
    // makes the difference.
    const UnitId far = AddVictim({4, 0, 6});
    const UnitId near = AddVictim({0, 0, 4});
    EXPECT_EQ(sight.TryGetClosestTarget(hunter, {unseen[0], far}), far);
    EXPECT_EQ(sight.TryGetClosestTarget(hunter, {far, near}), near);
    EXPECT_EQ(sight.TryGetClosestTarget(hunter, {near, far}), near);
}

TEST_F(SensesTest, WhatAHunterSawHoldsForTheStepUnlessSomebodyMoved) {
    const UnitId hunter = AddHunter();
    const UnitId victim = AddVictim({0, 0, 6});
    auto& sight = Get<IUnitFieldOfViewService>();
    EXPECT_EQ(sight.TryGetClosestTarget(hunter, {victim}), victim);
    // This wall cuts the line of sight, yet the answer given before it stands until a unit moves
    // or the step ends.
    AddBox({0, 1, 3}, {4, 2, 0.2f});
    EXPECT_EQ(sight.TryGetClosestTarget(hunter, {victim}), victim);
    Get<IUnitNavigationService>().SetPosition(victim, {0.1f, 0, 6});
    EXPECT_EQ(sight.TryGetClosestTarget(hunter, {victim}), std::nullopt);
    // Back on the spot that was once answered with a sighting: the old answer must not return.
    Get<IUnitNavigationService>().SetPosition(victim, {0, 0, 6});
    RunFrames();
    EXPECT_EQ(sight.TryGetClosestTarget(hunter, {victim}), std::nullopt);
}

TEST_F(SensesTest, TheSensorPrefersAFreeRayAndElseTheFarthestHit) {
    const UnitId unit = AddVictim({5, 0, 5});
    const auto cast = [&] {
        return Get<IUnitFieldOfViewService>().SensorCast(unit, Vec3::Forward,
                                                         RandomDirectionFilter());
    };
    // Spans x from 2.7 to 5.3 at z = 6 and leaves the ray 45 degrees to the right free. That ray
    // ends 10 m out: 5 + 10 * 0.7071 = 12.07.
    AddBox({4, 1, 6.1f}, {2.6f, 2, 0.2f});
    EXPECT_THAT(cast().TargetPosition, IsNear(Vec3{12.07f, 0.5f, 12.07f}, 0.02f));

    // Stops the free ray at (8, 8), 4.24 m away. With no ray free the farthest hit wins, here over
    // the left ray's 1.41 m.
    AddBox({8, 1, 8.1f}, {2, 2, 0.2f});
    EXPECT_THAT(cast().TargetPosition, IsNear(Vec3{8, 0.5f, 8}, 0.02f));
    EXPECT_FALSE(cast().CanLookAround);

    // Shortens the right ray to 1.70 m. It is still the farthest hit, but now every hit is close,
    // which turns CanLookAround true.
    AddBox({6.2f, 1, 6.3f}, {1, 2, 0.2f});
    EXPECT_THAT(cast().TargetPosition, IsNear(Vec3{6.2f, 0.5f, 6.2f}, 0.02f));
    EXPECT_TRUE(cast().CanLookAround);
}

TEST_F(SensesTest, AskingOnlyWhetherAUnitIsCorneredAnswersAndDrawsAsTheFullCast) {
    const UnitId unit = AddVictim({5, 0, 5});
    auto& sight = Get<IUnitFieldOfViewService>();
    const RandomDirectionFilter filter;
    // The draw after each answer shows whether both drew on chance alike.
    const auto answer = [&](bool quick, Vec3 direction) {
        // Seeding before each call gives both ways the same start, so a differing draw afterwards
        // means that one of them used more random numbers.
        Engine::Random::Seed(3);
        const bool cornered = quick ? sight.IsCornered(unit, direction, filter)
                                    : sight.SensorCast(unit, direction, filter).CanLookAround;
        return std::pair{cornered, Engine::Random::Value()};
    };
    struct Case {
        std::vector<std::pair<Vec3, Vec3>> walls;  ///< Centre and size, added to those before.
        std::vector<bool> cornered;                ///< Ahead, to the right and behind.
    };
    // Walls pile up from case to case. The one 2 m ahead is too far to corner the unit, the one 1
    // m ahead does so for that direction only, and the last three close the box at 1 m on the
    // other sides.
    const std::vector<Case> cases = {
        {{}, {false, false, false}},
        {{{{5, 1, 7.1f}, {10, 2, 0.2f}}}, {false, false, false}},  // Every ray ahead hits, far.
        {{{{5, 1, 6.1f}, {10, 2, 0.2f}}}, {true, false, false}},
        {{{{6.1f, 1, 5}, {0.2f, 2, 10}},
          {{3.9f, 1, 5}, {0.2f, 2, 10}},
          {{5, 1, 3.9f}, {10, 2, 0.2f}}},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        for (const auto& [centre, size] : c.walls) {
            AddBox(centre, size);
        }
        const std::vector<Vec3> directions = {Vec3::Forward, Vec3::Right, -Vec3::Forward};
        for (std::size_t i = 0; i < directions.size(); ++i) {
            EXPECT_EQ(answer(false, directions[i]).first, c.cornered[i]) << i;
            EXPECT_EQ(answer(true, directions[i]), answer(false, directions[i])) << i;
        }
    }
}

TEST_F(SensesTest, EachNavigationRequestFindsItsSearcher) {
    NavigationInstaller::InstallBindings(Services());
    const auto& navigation = Get<INavigationService>();
    EXPECT_FALSE(navigation.GetPosition(SimpleNavigationRequest({1, 0, 1})).IsSuccess);

    Spawn(R"({"components": {"NavMeshSurface": {"ground": ["Ground"]}}, "children": [
        {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}}]})");
    RunFrames();
    EXPECT_THAT(navigation.GetPosition(SimpleNavigationRequest({1, 5, 1})).Position,
                IsNear(Vec3{1, 0, 1}, 0.2f));
    // The ring lies between 4 and 6 m from the origin, hence 5 with a tolerance of 1.
    const NavMeshNavigationResponse ring = navigation.GetPosition(DonatNavigationRequest({}, 6, 4));
    EXPECT_TRUE(ring.IsSuccess);
    EXPECT_NEAR(ring.Position.Length(), 5.0f, 1.0f);
    // The ground's corners are only 14.1 m from the origin, so a ring that begins at 100 m has no
    // point on it.
    EXPECT_FALSE(navigation.GetPosition(DonatNavigationRequest({}, 200, 100)).IsSuccess);
    EXPECT_THROW(DonatNavigationRequest({}, -1, -3), std::invalid_argument);
}

}  // namespace
}  // namespace Game
