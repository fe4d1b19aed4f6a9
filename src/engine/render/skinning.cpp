#include "engine/render/skinning.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Engine {
namespace {

/// The columns of an affine matrix, the last row left out: the axes and the translation.
using Affine = std::array<float, 12>;

Affine AffineOf(const Mat4& matrix) {
    Affine affine;
    for (std::size_t column = 0; column < 4; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            affine[column * 3 + row] = matrix.m[column * 4 + row];
        }
    }
    return affine;
}

Vec3 Apply(const Affine& matrix, Vec3 v, float w) {
    return {matrix[0] * v.x + matrix[3] * v.y + matrix[6] * v.z + matrix[9] * w,
            matrix[1] * v.x + matrix[4] * v.y + matrix[7] * v.z + matrix[10] * w,
            matrix[2] * v.x + matrix[5] * v.y + matrix[8] * v.z + matrix[11] * w};
}

}  // namespace

void Skin(const MeshData& mesh, std::span<const Mat4> joints, std::span<const Vec3> smoothNormals,
          std::span<SkinnedVertex> moved) {
    // At most 64 joints: 3 KB, which stays in the nearest cache while the vertices stream past.
    std::array<Affine, Mesh::MaxJoints> affine;
    for (std::size_t joint = 0; joint < joints.size() && joint < affine.size(); ++joint) {
        affine[joint] = AffineOf(joints[joint]);
    }
    const bool movesSmoothNormals = !smoothNormals.empty();
    const SkinWeights firstJointAlone;  // For a mesh with joints but no weights.
    for (std::size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        const SkinWeights& skin = mesh.skin.empty() ? firstJointAlone : mesh.skin[vertex];
        // Nine in ten vertices of a character follow one joint alone, in long runs, which the
        // blend would give back unchanged. Else all four are blended, as a graphics card would.
        const Affine* toWorld = &affine[skin.joints[0]];
        Affine blend{};
        if (skin.weights[0] != 1.0f) {
            for (std::size_t slot = 0; slot < 4; ++slot) {
                const Affine& joint = affine[skin.joints[slot]];
                const float weight = skin.weights[slot];
                for (std::size_t i = 0; i < blend.size(); ++i) {
                    blend[i] += joint[i] * weight;
                }
            }
            toWorld = &blend;
        }
        SkinnedVertex& out = moved[vertex];
        out.position = Apply(*toWorld, mesh.vertices[vertex].position, 1.0f);
        out.normal = Apply(*toWorld, mesh.vertices[vertex].normal, 0.0f);
        if (movesSmoothNormals) {
            out.smoothNormal = Apply(*toWorld, smoothNormals[vertex], 0.0f);
        }
    }
}

void AppendFacing(std::span<const std::uint32_t> triangles, std::span<const SkinnedVertex> vertices,
                  Vec3 eye, bool mirrored, std::vector<std::uint32_t>& facing) {
    // Snapped to the pixels, a triangle within a few degrees of edge-on may turn the other way.
    constexpr float Slack = 0.05f;  // The cosine between its normal and the eye, either way.
    const float front = mirrored ? -1.0f : 1.0f;
    const std::size_t start = facing.size();
    facing.resize(start + triangles.size());
    std::uint32_t* next = facing.data() + start;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const std::uint32_t* triangle = &triangles[first];
        const Vec3 a = vertices[triangle[0]].position;
        const Vec3 normal =
            Cross(vertices[triangle[1]].position - a, vertices[triangle[2]].position - a);
        const Vec3 toEye = eye - a;
        const float side = Dot(normal, toEye) * front;
        if (side >= 0.0f ||
            side * side <= Slack * Slack * normal.LengthSquared() * toEye.LengthSquared()) {
            next = std::copy_n(triangle, 3, next);
        }
    }
    facing.resize(std::size_t(next - facing.data()));
}

}  // namespace Engine
