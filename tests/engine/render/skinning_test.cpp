#include "engine/render/skinning.h"

#include <algorithm>
#include <vector>

#include "support/engine_test.h"

namespace Engine {
namespace {

auto IsNear(Vec3 expected) {
    return Testing::IsNear(expected, 1e-5f);
}

/// Two joints: the first lifts by a metre, the second turns a quarter about y (+x goes to -z) and
/// moves 2 m along +x. Each vertex lies at (1, 0, 0) with its normal along +x.
struct TwoJoints {
    std::vector<Mat4> joints{Mat4::Compose({0, 1, 0}, Quat::Identity, Vec3::One),
                             Mat4::Compose({2, 0, 0}, Quat::Euler(0, 90, 0), Vec3::One)};

    std::vector<SkinnedVertex> Skin(std::vector<SkinWeights> skin,
                                    std::vector<Vec3> smoothNormals = {}) const {
        MeshData mesh{.skin = std::move(skin), .inverseBindPoses = {Mat4{}, Mat4{}}};
        mesh.vertices.assign(std::max<std::size_t>(mesh.skin.size(), 1),
                             {.position = {1, 0, 0}, .normal = {1, 0, 0}});
        std::vector<SkinnedVertex> moved(mesh.vertices.size(), {.smoothNormal = {9, 9, 9}});
        Engine::Skin(mesh, joints, smoothNormals, moved);
        return moved;
    }
};

TEST(SkinningTest, EachVertexFollowsTheBlendOfItsJointsAsTheirMatricesMoveIt) {
    const TwoJoints rig;
    const struct {
        SkinWeights skin;
        Vec3 position;
        Vec3 normal;
    } cases[] = {
        {{{0, 0, 0, 0}, {1, 0, 0, 0}}, {1, 1, 0}, {1, 0, 0}},
        {{{1, 0, 0, 0}, {1, 0, 0, 0}}, {2, 0, -1}, {0, 0, -1}},
        // Matrices blend before they move the vertex, so a normal may come out shorter.
        {{{0, 1, 0, 0}, {0.25f, 0.75f, 0, 0}}, {1.75f, 0.25f, -0.75f}, {0.25f, 0, -0.75f}},
        {{{1, 0, 1, 0}, {0.5f, 0.25f, 0.25f, 0}}, {1.75f, 0.25f, -0.75f}, {0.25f, 0, -0.75f}},
    };
    std::vector<SkinWeights> skin;
    for (const auto& each : cases) {
        skin.push_back(each.skin);
    }
    const std::vector<SkinnedVertex> moved =
        rig.Skin(skin, std::vector<Vec3>(skin.size(), Vec3::Up));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(moved[i].position, IsNear(cases[i].position)) << i;
        EXPECT_THAT(moved[i].normal, IsNear(cases[i].normal)) << i;
        EXPECT_THAT(moved[i].smoothNormal, IsNear(Vec3::Up)) << "up stays up under both " << i;
    }
}

TEST(SkinningTest, SmoothNormalsTurnWithTheirVertexAndAreLeftAloneIfThereAreNone) {
    const TwoJoints rig;
    const SkinWeights turned{{1, 0, 0, 0}, {1, 0, 0, 0}};
    EXPECT_THAT(rig.Skin({turned}, {Vec3::Right}).front().smoothNormal, IsNear(-Vec3::Forward));
    EXPECT_THAT(rig.Skin({turned}).front().smoothNormal, IsNear(Vec3{9, 9, 9}));
}

TEST(SkinningTest, AMeshWithJointsButNoWeightsFollowsItsFirstJoint) {
    EXPECT_THAT(TwoJoints().Skin({}).front().position, IsNear(Vec3{1, 1, 0}));
}

TEST(SkinningTest, OnlyTrianglesTurnedClearlyAwayFromTheEyeAreLeftOut) {
    // Clockwise as seen from the eye at the origin, on the plane z = 2; then the same plane turned
    // about y until it is seen edge-on, and a little beyond.
    const auto triangle = [](float degrees) {
        const Quat turn = Quat::Euler(0, degrees, 0);
        const Vec3 centre{0, 0, 2};
        return std::vector<SkinnedVertex>{{.position = centre + turn * Vec3{-1, -1, 0}},
                                          {.position = centre + turn * Vec3{0, 1, 0}},
                                          {.position = centre + turn * Vec3{1, -1, 0}}};
    };
    const struct {
        float degrees;
        bool isKept;
        bool isKeptMirrored;
    } cases[] = {{0, true, false},
                 {80, true, false},
                 {91, true, true},
                 {100, false, true},
                 {180, false, true}};
    const std::vector<std::uint32_t> indices{0, 1, 2};
    for (const auto& each : cases) {
        for (const bool mirrored : {false, true}) {
            std::vector<std::uint32_t> facing{7};
            AppendFacing(indices, triangle(each.degrees), Vec3::Zero, mirrored, facing);
            const bool isKept = mirrored ? each.isKeptMirrored : each.isKept;
            const std::vector<std::uint32_t> expected =
                isKept ? std::vector<std::uint32_t>{7, 0, 1, 2} : std::vector<std::uint32_t>{7};
            EXPECT_EQ(facing, expected) << each.degrees << (mirrored ? " mirrored" : "");
        }
    }
}

}  // namespace
}  // namespace Engine
