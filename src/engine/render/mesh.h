#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/bounds.h"

namespace Engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv;
    Rgba32 color;  ///< sRGB.
};

/// The joints that move one vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> joints{};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// The light on one vertex of baked geometry: a place in the light map, times a factor.
struct BakedLight {
    Vec2 uv;
    Vec3 factor = Vec3::One;
};

/// A run of indices that is drawn with one material.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Triangles, clockwise when seen from the front.
    std::vector<MeshPart> parts;         ///< Left empty, all indices form one part.
    std::vector<SkinWeights> skin;       ///< Empty, or one for each vertex.
    std::vector<Mat4> inverseBindPoses;  ///< One for each joint.
    std::vector<BakedLight> light;       ///< Empty, or one for each vertex.
};

/// Triangles in main memory that never change. See `MeshBuilder` for making them in code.
class Mesh {
public:
    static constexpr std::size_t MaxJoints = 64;

    /// Throws if an index, a part or a joint is out of range.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return _data; }
    const Bounds& LocalBounds() const { return _bounds; }
    /// For each joint, how far from it its vertices lie; negative if it moves none.
    const std::vector<float>& JointRadii() const { return _jointRadii; }

private:
    void Validate() const;
    void MeasureJoints();

    MeshData _data;
    Bounds _bounds;
    std::vector<float> _jointRadii;
};

}  // namespace Engine
