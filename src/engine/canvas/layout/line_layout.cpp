#include "engine/canvas/layout/line_layout.h"

#include <algorithm>

namespace Engine {

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("spacing", _spacing);
    fields("expand", _expand);
}

std::vector<Rect> LineLayout::Plan(std::span<const Vec2> sizes, Vec2 room) const {
    const auto along = _isRow ? &Vec2::x : &Vec2::y;
    const auto count = float(sizes.size());
    std::vector<Rect> plan;
    float cursor = 0.0f;
    for (Vec2 size : sizes) {
        if (_expand) {
            size.*along = std::max(0.0f, (room.*along - _spacing * (count - 1.0f)) / count);
        }
        Vec2 corner = -(size * AlignmentFraction());
        corner.*along = _isRow ? cursor : -cursor - size.y;
        plan.push_back({corner, corner + size});
        cursor += size.*along + _spacing;
    }
    return plan;
}

}  // namespace Engine
