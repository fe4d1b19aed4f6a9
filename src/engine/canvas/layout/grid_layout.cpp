#include "engine/canvas/layout/grid_layout.h"

#include <algorithm>

namespace Engine {

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("columns", _columns);
}

std::vector<Rect> GridLayout::Plan(std::span<const Vec2> sizes, Vec2 room) const {
    const Vec2 step = _cellSize + _spacing;
    const int fitting = int((room.x + _spacing.x + 0.01f) / std::max(step.x, 1.0f));
    const int columns = _columns > 0 ? _columns : std::max(fitting, 1);
    std::vector<Rect> plan;
    for (int i = 0; i < std::ssize(sizes); ++i) {
        const int row = i / columns;
        const Vec2 corner = step * Vec2{float(i % columns), -float(row)};
        plan.push_back({corner, corner + _cellSize});
    }
    return plan;
}

}  // namespace Engine
