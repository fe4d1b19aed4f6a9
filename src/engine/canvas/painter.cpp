#include "engine/canvas/painter.h"

#include <algorithm>
#include <vector>

namespace Engine {

Painter::Painter(DrawList& list, const Mat4& localToWorld, const CanvasState& state)
    : _list(list), _localToWorld(localToWorld), _state(state) {
    // Elements are scaled and turned, never sheared, so the shorter axis is the narrowest line.
    const float scale = std::min(localToWorld.TransformVector(Vec3::Right).Length(),
                                 localToWorld.TransformVector(Vec3::Up).Length()) *
                        state.zoom;
    if (scale > 0.0f) {
        _pixelSize = 1.0f / scale;
    }
}

void Painter::Quad(DrawState look, Rect rect, Rect uv, Color color, float fieldEdge) {
    Inherit(look);
    const Rgba32 tinted = Rgba32::From(color * _state.tint);
    _list.AddQuad(look,
                  {Place({rect.min, uv.min}, tinted, fieldEdge),
                   Place({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}}, tinted, fieldEdge),
                   Place({rect.max, uv.max}, tinted, fieldEdge),
                   Place({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}, tinted, fieldEdge)});
}

void Painter::Polygon(DrawState look, std::span<const PaintVertex> outline, Color color) {
    if (outline.size() < 3) {
        return;
    }
    Inherit(look);
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < outline.size(); ++i) {
        vertices.push_back(Place(outline[i], Rgba32::From(color * _state.tint)));
        if (i >= 2) {
            indices.insert(indices.end(), {0, i - 1, i});
        }
    }
    _list.AddTriangles(look, vertices, indices);
}

void Painter::Inherit(DrawState& look) const {
    look.clip = _state.clip;
    look.grey |= _state.isGrey;
}

DrawVertex Painter::Place(PaintVertex vertex, Rgba32 color, float fieldEdge) const {
    const Vec3 world = _localToWorld.TransformPoint({vertex.position.x, vertex.position.y, 0.0f});
    return {world * _state.zoom + Vec3{_state.shift.x, _state.shift.y, 0.0f}, vertex.uv, color,
            fieldEdge};
}

}  // namespace Engine
