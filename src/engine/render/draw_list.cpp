/*
 * Gathers triangles into shared vertex and index arrays, and cuts them into batches by draw state.
 */
#include "engine/render/draw_list.h"

namespace Engine {

void DrawList::AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners) {
    // Both triangles share the diagonal from corner 0 to corner 2.
    static constexpr std::array<std::uint32_t, 6> Halves{0, 1, 2, 0, 2, 3};
    AddTriangles(state, corners, Halves);
}

void DrawList::AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.empty()) {
        return;
    }
    // Only the last batch can grow, which keeps the drawing order: states A, B, A make three
    // batches.
    if (_batches.empty() || _batches.back().state != state) {
        _batches.push_back({state, static_cast<std::uint32_t>(_indices.size()), 0});
    }
    _batches.back().indexCount += static_cast<std::uint32_t>(indices.size());
    // Taken before the vertices go in: with 8 there already, index 2 becomes 10.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) {
        _indices.push_back(base + index);
    }
}

void DrawList::Tint(std::size_t firstVertex, Color tint) {
    // White would leave the colours as they are.
    if (tint != Color::White) {
        for (DrawVertex& vertex : std::span(_vertices).subspan(firstVertex)) {
            vertex.color = Rgba32::From(vertex.color.ToColor() * tint);
        }
    }
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

}  // namespace Engine
