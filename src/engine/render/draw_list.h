#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Texture;

struct DrawVertex {
    /// On the overlay: pixels from the bottom left, z ignored. In the world: metres.
    Vec3 position;
    Vec2 uv;  ///< (0, 0) is the texture's top left corner.
    Rgba32 color;
    /// Where a distance field's shape ends, from 0 to 1; lower it to draw an outline behind. It
    /// goes with the vertex, so that outlines, letters and bold letters can share a draw call.
    float fieldEdge = 0.5f;
};

/// Says that a texture's alpha is a signed distance, high inside the shape.
struct DistanceField {
    float softness = 0.0f;  ///< Blur on each side of the edge, beyond anti-aliasing.

    bool operator==(const DistanceField&) const = default;
};

/// How a run of triangles is drawn. Equal neighbours share one draw call.
struct DrawState {
    std::shared_ptr<const Texture> texture;  ///< None draws the plain vertex colours.
    std::optional<Rect> clip;                ///< Overlay only.
    std::optional<DistanceField> distanceField;
    bool grey = false;
    bool additive = false;

    bool operator==(const DrawState&) const = default;
};

/// Unlit, blended, two-sided triangles, drawn in the order in which they were added. This is how
/// the canvas, text, sprites and particles hand over their picture without knowing about GL.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// The corners go round the quad, in either direction.
    void AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners);
    /// `indices` count from the first of `vertices`, three for each triangle.
    void AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// Multiplies the colour of the vertices from `firstVertex` on.
    void Tint(std::size_t firstVertex, Color tint);
    /// Keeps the memory.
    void Clear();

    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace Engine
