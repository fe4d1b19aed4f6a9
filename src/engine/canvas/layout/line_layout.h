#pragma once

#include "engine/canvas/layout/layout.h"

namespace Engine {

/// Children one after another, each at its own size unless they are set to share the length.
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return _spacing; }

protected:
    explicit LineLayout(bool isRow) : _isRow(isRow) {}

private:
    std::vector<Rect> Plan(std::span<const Vec2> sizes, Vec2 room) const override;

    bool _isRow;
    float _spacing = 0.0f;
    bool _expand = false;  ///< The children share the whole length equally.
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(true) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(false) {}
};

}  // namespace Engine
