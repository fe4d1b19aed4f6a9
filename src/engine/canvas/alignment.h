#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Engine {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right. In content:
/// [x, y], "center", a side ("left", "top") or a corner ("top-left").
struct Alignment {
    Vec2 fraction{0.5f, 0.5f};

    void ReadJson(const Json& json, const ReadContext& context);
    bool operator==(const Alignment&) const = default;
};

/// Distances inward from the sides of a rectangle. In content: one number for all four,
/// [left and right, top and bottom] or [left, top, right, bottom].
struct Margins {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect rect) const {
        return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
    }
    void ReadJson(const Json& json, const ReadContext& context);
};

}  // namespace Engine
