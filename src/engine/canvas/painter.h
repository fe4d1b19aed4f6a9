#pragma once

#include <limits>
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
    /// In the world, where the size of a pixel is not known.
    Painter(DrawList& list, const Mat4& localToWorld) : _list(list), _localToWorld(localToWorld) {}
    /// On the screen, in pixels.
    Painter(DrawList& list, const Mat4& localToWorld, const CanvasState& state);

    /// The most of the element's own units that a pixel spans along any line; infinite in the
    /// world. What a shape leaves blank that far from its edge need not be drawn.
    float PixelSize() const { return _pixelSize; }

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
    float _pixelSize = std::numeric_limits<float>::infinity();
};

}  // namespace Engine
