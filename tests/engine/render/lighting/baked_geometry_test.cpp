#include "engine/render/lighting/baked_geometry.h"

#include <map>
#include <span>

#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"
#include "engine/render/vector_math.h"

namespace Engine {
namespace {

/// The faces of each chunk follow one another, and those of the chunks that share a mesh take
/// each of its indices once.
void ExpectFacesCoverIndices(std::span<const BakedGeometry::Chunk> chunks) {
    std::map<const Mesh*, std::uint32_t> covered;
    for (const BakedGeometry::Chunk& chunk : chunks) {
        std::uint32_t next = chunk.faces.front().firstIndex;
        for (const BakedGeometry::Face& face : chunk.faces) {
            EXPECT_EQ(face.firstIndex, next);
            EXPECT_GT(face.indexCount, 0u);
            next += face.indexCount;
        }
        covered[chunk.mesh.get()] += next - chunk.faces.front().firstIndex;
    }
    for (const auto& [mesh, count] : covered) {
        EXPECT_EQ(count, mesh->Data().indices.size());
    }
}

TEST(BakedGeometryTest, FacesLyingOnOthersComeFirstAndKnowTheirPlanes) {
    // A wall facing -z, a poster 5 mm in front of it, and a box standing before them; the wall
    // comes first in the mesh, as a level's shell does.
    MeshBuilder builder;
    builder.AddQuad({{{0, 0, 3}, {0, 3, 3}, {4, 3, 3}, {4, 0, 3}}}, -Vec3::Forward);
    builder.AddQuad({{{1, 1, 2.995f}, {1, 2, 2.995f}, {2, 2, 2.995f}, {2, 1, 2.995f}}},
                    -Vec3::Forward);
    builder.AddBox({3, 0, 1}, {3.5f, 0.5f, 1.5f});
    builder.NextPart();
    builder.AddQuad({{{20, 0, 0}, {20, 0, 1}, {21, 0, 1}, {21, 0, 0}}}, Vec3::Up);  // Far away.
    const std::shared_ptr<Mesh> mesh = builder.Build();
    const auto material = std::make_shared<Material>();
    const std::vector<StaticSurface> surfaces{StaticSurface(*mesh, 0, Mat4{}, material),
                                              StaticSurface(*mesh, 1, Mat4{}, material)};

    const BakedGeometry baked(surfaces, {}, {}, 3.0f);
    // The box's sides are too small for the light map, and lit by their vertices in a mesh of
    // their own; the wall, the poster and the far quad share the other.
    ASSERT_EQ(baked.Chunks().size(), 3u);
    EXPECT_EQ(baked.Chunks()[0].mesh, baked.Chunks()[1].mesh) << "one mesh for the material";
    EXPECT_NE(baked.Chunks()[1].mesh, baked.Chunks()[2].mesh);
    EXPECT_TRUE(baked.Chunks()[0].lightMapped);
    EXPECT_TRUE(baked.Chunks()[1].lightMapped);
    const BakedGeometry::Chunk& box = baked.Chunks()[2];
    EXPECT_FALSE(box.lightMapped);
    EXPECT_EQ(box.faces.size(), 6u);
    EXPECT_LT(box.faceArea, baked.Chunks()[0].faceArea) << "drawn before the wall it stands on";
    ExpectFacesCoverIndices(baked.Chunks());
    const BakedGeometry::Chunk& chunk = baked.Chunks().front();
    // Smallest first: the poster, then the wall.
    ASSERT_EQ(chunk.faces.size(), 2u);
    const BakedGeometry::Face& poster = chunk.faces[0];
    const BakedGeometry::Face& wall = chunk.faces[1];
    EXPECT_FLOAT_EQ(poster.bounds.Size().x, 1.0f);
    EXPECT_FLOAT_EQ(wall.bounds.Size().x, 4.0f);
    for (const BakedGeometry::Face* face : {&poster, &wall}) {
        EXPECT_NEAR(Dot(face->normal, -Vec3::Forward), 1.0f, 1e-5f);
    }

    const MeshData& data = chunk.mesh->Data();
    for (const BakedGeometry::Face& face : chunk.faces) {
        for (std::uint32_t index = face.firstIndex; index < face.firstIndex + face.indexCount;
             ++index) {
            const Vec3 corner = data.vertices[data.indices[index]].position;
            EXPECT_NEAR(Dot(face.normal, corner), face.distance, 1e-4f);
            EXPECT_EQ(Min(corner, face.bounds.min), face.bounds.min);
            EXPECT_EQ(Max(corner, face.bounds.max), face.bounds.max);
        }
    }
}

}  // namespace
}  // namespace Engine
