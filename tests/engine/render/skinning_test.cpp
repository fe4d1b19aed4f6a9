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

}  // namespace
}  // namespace Engine
