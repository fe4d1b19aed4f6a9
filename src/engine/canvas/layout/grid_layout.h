#pragma once

#include "engine/canvas/layout/layout.h"

namespace Engine {

/// Children in equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<Rect> Plan(std::span<const Vec2> sizes, Vec2 room) const override;

    Vec2 _cellSize{100.0f, 100.0f};
    Vec2 _spacing;
    int _columns = 0;  ///< 0 takes as many as fit.
};

}  // namespace Engine
