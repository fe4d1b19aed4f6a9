/*
 * Builds a small walled level, lets its static geometry be baked and checks the result in two
 * ways: by the brightness of drawn pixels, and by the triangles that reach the display or a
 * collected frame. The fixture owns the level, the camera and the wall's material, and the tests
 * move the camera through Look, which also draws. Positions in the tests are chosen against the
 * wall at x = 0 and its doorway, so moving either changes what the lamp reaches and what is
 * hidden.
 */
#include "engine/render/static_geometry.h"

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/frame_collector.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

/// A white floor with a thin wall along x = 0 that has a doorway at z = 5..7. A lamp hangs on the
/// side of negative x.
class StaticGeometryTest : public Testing::PictureTest {
protected:
    // The members below are initialised before this body runs, so the level and the wall material
    // already exist here. The floor is the first part of the mesh and the three wall boxes are the
    // second, in the order of the two materials.
    StaticGeometryTest() {
        MeshBuilder builder;
        builder.AddQuad({{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}}, Vec3::Up);
        builder.NextPart();
        builder.AddBox({-0.125f, 0, -10}, {0.125f, 3, 5});
        // The lintel: it closes the doorway above 2.4 m, so sight lines and light have to pass
        // below that.
        builder.AddBox({-0.125f, 2.4f, 5}, {0.125f, 3, 7});
        builder.AddBox({-0.125f, 0, 7}, {0.125f, 3, 10});
        level.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.SetMesh(builder.Build());
            renderer.SetMaterials({std::make_shared<Material>(), wall});
        });
    }

    void Look(Vec3 eye, Vec3 target) {
        camera.SetPosition(eye);
        // The up vector leans slightly along z because BrightnessAt looks straight down, and an
        // exactly vertical up would then be parallel to the view and leave the camera's roll
        // undefined.
        camera.LookAt(target, Vec3{0.0f, 1.0f, 0.01f});
        Draw();
    }

    /// Of the first thing seen from above that point.
    int BrightnessAt(Vec3 point) {
        Look(point + Vec3::Up * 2.0f, point);
        // Red is enough for white surfaces under white light, and the blue fog adds none of it.
        return PixelOn(point).r;
    }

    static SceneObject& Cube(Vec3 position, Transform* parent = nullptr) {
        SceneObject& cube =
            Spawn(R"({"scale": 0.5, "components": {"MeshRenderer": {"mesh": "cube"}}})", parent);
        cube.GetTransform().SetPosition(position);
        return cube;
    }

    // Kept as a member so that a test can change the wall's colour after the mesh has been built.
    Asset<Material> wall = std::make_shared<Material>();
    Transform& camera = Spawn(R"({"components": {"Camera": {}}})").GetTransform();
    SceneObject& level = Spawn(R"({
        "components": {"StaticGeometry": {}, "Environment": {"fogColor": "#0000ff",
            "ambientAbove": "#303030", "ambientBelow": "#303030", "fillLight": "#000000", "rimLight": "#000000"}},
        "children": [{"position": [-1, 2.6, 3], "components": {"Light": {"range": 9}}}]})");
    // The red part of the ambient colours in the JSON below the level; the two must change
    // together.
    static constexpr int Ambient = 0x30;
};

TEST_F(StaticGeometryTest, LightPoolsUnderALampPassesDoorwaysAndStopsAtWalls) {
    const int under = BrightnessAt({-1, 0, 3});
    EXPECT_GT(under, 200);
    EXPECT_LT(BrightnessAt({-6, 0, 3}), under / 2);
    // About 12.4 m from the lamp, beyond its range of 9.
    EXPECT_NEAR(BrightnessAt({-6, 0, -8}), Ambient, 3);
    // Only some 4 m from the lamp and so within range, but the wall stands between.
    EXPECT_NEAR(BrightnessAt({2, 0, 3}), Ambient, 3);
    // The ray from the lamp at (-1, 2.6, 3) crosses x = 0 two thirds of the way along, at z = 5.67
    // and y = 0.87, which is inside the doorway.
    EXPECT_GT(BrightnessAt({0.5f, 0, 7}), Ambient * 3 / 2);
    EXPECT_LT(BrightnessAt({0.2f, 0, 3}), Ambient - 5) << "the foot of a wall is darker, not leaky";

    // Looks at the unlit side of the wall at lamp height, where light leaking through its 0.25 m
    // thickness would show.
    Look({3, 1.5f, 3}, {0, 2.6f, 3});
    EXPECT_LE(PixelOn({0.125f, 2.6f, 3}).r, Ambient);
}

TEST_F(StaticGeometryTest, WhatMovesIsLitByTheSameLampsAndShadedByTheSameWalls) {
    Transform& cube = Cube({-1, 0.5f, 3}).GetTransform();
    // The cube is 0.5 m wide and centred at y = 0.5, so 0.75 is the height of its top.
    EXPECT_GT(BrightnessAt({-1, 0.75f, 3}), 200);
    // The cube's near side is now at x = 0.2, just past the wall's face at 0.125, so a coarse
    // lookup of the light would pick up the lit side.
    cube.SetPosition({0.45f, 0.5f, 3});
    EXPECT_NEAR(BrightnessAt({0.45f, 0.75f, 3}), Ambient, 12);

    Spawn(R"({"position": [2, 2, 3], "components": {"Light": {"isStatic": false}}})");
    EXPECT_GT(BrightnessAt({0.45f, 0.75f, 3}), 150);
}

TEST_F(StaticGeometryTest, WallsHideWhatIsBehindThemUntilTheyTurnSeeThrough) {
    MeshRenderer& cube = Cube({3, 1.5f, 0}).RequireComponent<MeshRenderer>();
    cube.Properties().SetColor("_EmissionColor", {0, 1, 0});
    // Draws the same view without and with the cube and compares the triangle counts, so whatever
    // else is in view cancels out.
    const auto isCubeDrawn = [&](Vec3 eye) {
        cube.SetEnabled(false);
        Look(eye, cube.GetTransform().Position());
        const std::size_t without = Display().TriangleCount();
        cube.SetEnabled(true);
        Draw();
        return Display().TriangleCount() > without;
    };
    EXPECT_FALSE(isCubeDrawn({-4, 1.5f, 0}));
    EXPECT_TRUE(cube.IsInView()) << "which knows nothing of walls";
    // This line of sight crosses x = 0 at z = 6, in the middle of the doorway.
    EXPECT_TRUE(isCubeDrawn({-1.5f, 1.5f, 9})) << "through the doorway";
    // Here it crosses x = 0 at a height of about 4.7, above the 3 m wall.
    EXPECT_TRUE(isCubeDrawn({-4, 9, 0})) << "over the wall";

    // With an alpha below one the wall must stop hiding things, and the cube's green has to show
    // through it.
    wall->SetMainColor(Color::White.WithAlpha(100.0f / 255.0f));
    EXPECT_TRUE(isCubeDrawn({-4, 1.5f, 0}));
    EXPECT_GT(PixelAt(80, 45).g, PixelAt(80, 45).r + 100);
}

TEST_F(StaticGeometryTest, OnlyTheFacesTurnedToTheEyeAndInViewAreDrawn) {
    const Vec3 eye{-4, 1.5f, 0};
    Look(eye, {0, 1.5f, 2});
    Frame frame;
    CollectFrame(frame);
    std::size_t whole = 0;
    std::size_t chosen = 0;
    for (const MeshDraw& draw : frame.opaque) {
        ASSERT_TRUE(draw.baked);
        const MeshData& data = draw.posed.mesh->Data();
        whole += data.indices.size();
        chosen += draw.chosenCount;
        // A draw owns the range of chosenIndices that starts at firstChosen; the values in it
        // index the vertices of that draw's own mesh, three to a triangle.
        for (std::uint32_t index = draw.firstChosen; index < draw.firstChosen + draw.chosenCount;
             index += 3) {
            const Vec3 a = data.vertices[frame.chosenIndices[index]].position;
            const Vec3 b = data.vertices[frame.chosenIndices[index + 1]].position;
            const Vec3 c = data.vertices[frame.chosenIndices[index + 2]].position;
            // The cross product is the triangle's outward normal, so a positive product with the
            // way to the eye means that it faces the eye.
            EXPECT_GT(Dot(Cross(b - a, c - a), eye - a), 0.0f) << "at index " << index;
        }
    }
    EXPECT_GT(chosen, 0u);
    EXPECT_LT(chosen, whole) << "the far sides are left out";
    EXPECT_GT(PixelOn({-0.125f, 1.5f, 2}).r, Ambient) << "the near side of the wall is drawn";
}

TEST_F(StaticGeometryTest, OfAChunkSeenThroughTheDoorwayWhatTheWallHidesIsLeftOut) {
    // Both stand in the square from x = 0 to 5 and z = 5 to 10.
    const Vec3 inView{3, 0.25f, 6};
    // The line from the eye to this cube meets x = 0 at z = 8.8, past the doorway's end at 7.
    const Vec3 besideTheDoorway{1, 0.25f, 9.5f};
    Cube(inView, &level.GetTransform());
    Cube(besideTheDoorway, &level.GetTransform());
    Look({-4, 1.5f, 6}, inView);
    Frame frame;
    CollectFrame(frame);
    const auto trianglesOf = [&](Vec3 cube) {
        int count = 0;
        for (const MeshDraw& draw : frame.opaque) {
            const MeshData& data = draw.posed.mesh->Data();
            for (std::uint32_t index = draw.firstChosen;
                 index < draw.firstChosen + draw.chosenCount; index += 3) {
                const Vec3 corner = data.vertices[frame.chosenIndices[index]].position;
                // Merged meshes no longer tell their objects apart, so triangles are assigned by
                // place: a cube's corners lie 0.25 from its centre on each axis, within the 0.3
                // allowed.
                count += Largest(Abs(corner - cube)) < 0.3f ? 1 : 0;
            }
        }
        return count;
    };
    // The eye is above the cube and to its left, while its z of 6 lies between the cube's z sides.
    // That leaves the top and the left side, two triangles each.
    EXPECT_EQ(trianglesOf(inView), 4) << "the two sides that face the eye";
    EXPECT_EQ(trianglesOf(besideTheDoorway), 0);
}

TEST_F(StaticGeometryTest, PropsAreMergedUnlessMovableAndAllGoesWithTheLevel) {
    for (int i = 0; i < 12; ++i) {
        Spawn(R"({"template": "models/props/common/crate.glb", "scale": 0.3})",
              &level.GetTransform())
            .GetTransform()
            .SetPosition({-4.0f + 0.25f * float(i), 0, 2});
    }
    SceneObject& movable = Cube({-3, 1, 4}, &level.GetTransform());
    movable.AddComponent<Movable>();
    Look({-3, 1.5f, -2}, {-3, 0, 3});
    const std::size_t triangles = Display().TriangleCount();
    EXPECT_GT(triangles, 600u);  // The sides of the crates that face the camera.
    // Twelve crates drawn one by one would already need twelve draws.
    EXPECT_LT(Display().MeshDrawCount(), 12u);

    movable.SetActive(false);
    Draw();
    // The movable cube was kept out of the merge and drawn whole, so six sides of two triangles go
    // with it and the rest stays as it was.
    EXPECT_EQ(Display().TriangleCount(), triangles - 12);

    level.Destroy();
    RunFrames();
    Draw();
    EXPECT_EQ(Display().TriangleCount(), 0u);
}

}  // namespace
}  // namespace Engine
