#include "engine/render/lighting/sight_map.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"

namespace Engine {
namespace {

/// A wall 3 m high along x = 0, from z = -10 to 10, with a doorway at z = 5..7.
SightMap WallWithDoorway() {
    MeshBuilder builder;
    builder.AddBox({-0.125f, 0, -10}, {0.125f, 3, 5});
    builder.AddBox({-0.125f, 2.4f, 5}, {0.125f, 3, 7});
    builder.AddBox({-0.125f, 0, 7}, {0.125f, 3, 10});
    const std::shared_ptr<Mesh> mesh = builder.Build();
    const std::vector<StaticSurface> surfaces{
        StaticSurface(*mesh, 0, Mat4{}, std::make_shared<Material>())};
    return {surfaces, 3.0f};
}

TEST(SightMapTest, HidesOnlyWhatNoLineOfSightReaches) {
    struct Case {
        const char* what;
        Vec3 eye;
        Vec3 center;  ///< Of a box of half a metre, standing on the floor.
        bool hidden;
        float height = 0.5f;
    };
    const Case cases[] = {
        {"behind the wall", {-4, 1.5f, 0}, {3, 0, 0}, true},
        {"on the eye's side", {-4, 1.5f, 0}, {-2, 0, 0}, false},
        {"right behind the wall, across a hundred rays", {-0.5f, 1.5f, 0}, {0.5f, 0, 0}, true},
        {"across a hundred rays, the last of which pass the doorway",
         {-0.5f, 1.5f, 4.6f},
         {0.5f, 0, 5},
         false},
        {"through the doorway", {-4, 1.5f, 6}, {3, 0, 6}, false},
        {"behind the wall beside the doorway", {-4, 1.5f, 6}, {1, 0, 9.5f}, true},
        {"past the end of the wall", {-4, 1.5f, 0}, {3, 0, 20}, false},
        {"taller than the wall", {-4, 1.5f, 0}, {3, 0, 0}, false, 3.5f},
        {"seen from above the walls", {-4, 4, 0}, {3, 0, 0}, false},
        // Straight along -x, where the angle of a direction jumps from a half turn to minus one.
        {"behind the wall, back the other way", {4, 1.5f, 0}, {-3, 0, 0}, true},
        {"before the wall, back the other way", {4, 1.5f, 0}, {2, 0, 0}, false},
        {"round the eye", {-4, 1.5f, 0}, {-4, 0, 0}, false},
    };
    SightMap sight = WallWithDoorway();
    for (const Case& test : cases) {
        sight.LookFrom(test.eye, 100.0f);
        const Bounds box{test.center - Vec3(0.25f, 0, 0.25f),
                         test.center + Vec3(0.25f, test.height, 0.25f)};
        EXPECT_EQ(sight.Hides(box), test.hidden) << test.what;
    }
}

}  // namespace
}  // namespace Engine
