#pragma once

#include <span>

#include "engine/canvas/canvas_element.h"
#include "engine/render/draw_list.h"

namespace Engine {

struct PaintVertex {
    Vec2 position;
    Vec2 uv;
};

/// Adds flat shapes to a draw list: placed, tinted and clipped as their element is.
class Painter {
public:
    Painter(DrawList& list, const Mat4& localToWorld, const CanvasState& state = {})
        : _list(list), _localToWorld(localToWorld), _state(state) {}

    /// `uv.min` belongs to the corner `rect.min`. `fieldEdge` is where the shape of a distance
    /// field ends.
    void Quad(DrawState look, Rect rect, Rect uv, Color color, float fieldEdge = 0.5f);
    /// The outline must be convex.
    void Polygon(DrawState look, std::span<const PaintVertex> outline, Color color);

private:
    void Inherit(DrawState& look) const;
    DrawVertex Place(PaintVertex vertex, Rgba32 color, float fieldEdge = 0.5f) const;

    DrawList& _list;
    Mat4 _localToWorld;
    CanvasState _state;
};

}  // namespace Engine
