/*
 * Tests the finders, which search the physics scene by overlap, view cone or cast, against one
 * fixed layout of four balls. The fixture loads the layout, and Make reads each finder from JSON,
 * as a config asset would be. Expected results follow from the distances: the balls have a radius
 * of 0.5, so surfaces lie half a unit nearer than centres. Where two balls are equally far, the
 * tests state whether the order counts.
 */
#include "support/one_scene_test.h"
#include "units/finders/cast_finders.h"
#include "units/finders/in_view_finder.h"
#include "units/finders/overlap_finders.h"
#include "units/unit_types.h"

namespace Game {
namespace {

using Engine::Transform;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Balls round the origin: two equally far ahead, one to the right and one below.
struct FindersTest : Testing::OneSceneTest {
    FindersTest() {
        RegisterUnitTypes(Engine::TypeTable::Get());
        Load(R"({"children": [
          {"name": "A", "position": [-1, 0, 4], "components": {"SphereCollider": {}}},
          {"name": "B", "position": [1, 0, 4], "components": {"SphereCollider": {}}},
          {"name": "Side", "position": [2, 0, 0], "layer": "Enemy", "components": {"SphereCollider": {}}},
          {"name": "Below", "position": [0, -3, 0], "tag": "Floor", "components": {"SphereCollider": {}}}]})");
    }

    template <class T>
    static Engine::Asset<T> Make(std::string_view json) {
        return Engine::ConfigReader::Read<T>(Engine::Json::Parse(json));
    }
};

TEST_F(FindersTest, OverlapsHeedShapeLayersTagsAndFilters) {
    const auto near = Make<InRadiusFinder>(R"({"radius": 2})");
    // Side's surface is 1.5 away and inside the radius of 2; Below's is 2.5 away and outside it.
    EXPECT_THAT(near->FindAllTransforms({}), ElementsAre(&At("Side")));
    // The second argument is left out of the search, and no other ball is near enough.
    EXPECT_EQ(near->FindFirst(Vec3{}, &At("Side")), nullptr);
    // A and B are both 1 away; the tie goes to A.
    EXPECT_EQ(near->FindNearestTransform({0, 0, 4}), &At("A"));
    // The radius of 9 given here replaces the configured 2, which would miss Below.
    EXPECT_THAT(near->FindAllWithTag<Transform>({}, 9, "Floor"), ElementsAre(&At("Below")));

    const auto box = Make<OverlapFinder>(
        R"({"class": "BoxOverlapFinder", "halfExtents": [0.1, 1, 3], "rotation": [0, 90, 0]})");
    // The quarter turn lays the long side along x, so the box spans -3 to 3 and touches both A and
    // B; the filter keeps B. Unturned, it would pass between them.
    EXPECT_THAT(box->Find<Transform>({0, 0, 4}, [](Transform& t) { return t.Position().x > 0; }),
                ElementsAre(&At("B")));
    const auto sphere = Make<OverlapFinder>(
        R"({"class": "SphereOverlapFinder", "radius": 9, "settings": {"layerMask": ["Enemy"]}})");
    EXPECT_THAT(sphere->Find<Transform>({}), ElementsAre(&At("Side")));
}

TEST_F(FindersTest, AConeSeesWhatIsDeadAheadInAnyDirection) {
    const auto cone = Make<InViewFinder>(R"({"radius": 9, "angle": 90})");
    // A and B are about 14 degrees off the axis; Side and Below are 90 degrees off.
    EXPECT_THAT(cone->FindAll<Transform>(At(".")), ElementsAre(&At("A"), &At("B")));
    for (float yaw = 0; yaw < 360; yaw += 7) {
        const Vec3 forward = ViewUtility::GetRotation(Vec3::Forward, yaw);
        // The eye is set 1.7 behind the ball along the view direction, so the true angle is zero
        // for each yaw.
        const Vec3 eye = At("Below").Position() - forward * 1.7f;
        EXPECT_EQ(cone->FindWithClosestAngle<Transform>(eye, forward), &At("Below")) << yaw;
        // A NaN from rounding would fail here as well, since comparisons with it are false.
        EXPECT_LT(cone->GetAngle(At("Below"), eye, forward), 0.1f) << yaw;
    }
}

TEST_F(FindersTest, CastsFindWhatIsInTheWayAndSortTies) {
    const auto ray = Make<RaycastFinder>(R"({"distance": 3})");
    Vec3 point;
    EXPECT_EQ(ray->Find<Transform>({}, Vec3::Right, point), &At("Side"));
    EXPECT_NEAR(point.x, 1.5f, 0.01f);
    // A's surface is about 3.6 away, beyond the ray's 3.
    EXPECT_EQ(ray->Find<Transform>({}, At("A")), nullptr);
    EXPECT_EQ(ray->FindWithTag<Transform>({}, "Floor"), &At("Below"));

    const auto sphere = Make<SphereCastFinder>(R"({"distance": 9, "radius": 0.8})");
    // The balls leave a gap of 0.5 on either side of the axis, so a thin ray would miss both,
    // while a radius of 0.8 catches them. Their order is not fixed, as they are equally far.
    EXPECT_THAT(sphere->FindAllSorted<Transform>({}, Vec3::Forward, 9),
                UnorderedElementsAre(&At("A"), &At("B")));
    EXPECT_EQ(sphere->Find<Transform>({}, At("Below")), &At("Below"));

    const auto box = Make<BoxCastFinder>(R"({"distance": 9, "halfExtents": [0.2, 0.2, 0.2]})");
    EXPECT_EQ(box->Find<Transform>({1, 0, 1}, Vec3::Forward), &At("B"));
    // Cast from x = 4 towards -x, the box meets B before A.
    EXPECT_THAT(box->FindAll<Transform>({4, 0, 4}, -Vec3::Right), ElementsAre(&At("B"), &At("A")));
}

}  // namespace
}  // namespace Game
