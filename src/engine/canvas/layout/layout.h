#pragma once

#include <span>
#include <vector>

#include "engine/canvas/alignment.h"
#include "engine/canvas/canvas_element.h"

namespace Engine {

/// Places its active children that have a `RectTransform`, in sibling order, at the end of each
/// frame in which their places have changed. In between, they may be moved freely.
class Layout : public CanvasElement {
public:
    void Describe(Fields& fields) override;

    const Margins& Padding() const { return _padding; }
    /// Places the children now, for code that needs their positions in this frame.
    void Arrange();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A rectangle for each child, in any space with y up; the block as a whole is then aligned.
    virtual std::vector<Rect> Plan(std::span<const Vec2> sizes, Vec2 room) const = 0;
    Vec2 AlignmentFraction() const { return _align.fraction; }

private:
    struct Slot {
        Handle<RectTransform> child;
        Rect place;

        bool operator==(const Slot&) const = default;
    };

    Alignment _align;
    Margins _padding;
    bool _fitWidth = false;  ///< Makes itself as wide as its children.
    bool _fitHeight = false;
    std::vector<Slot> _slots;
};

}  // namespace Engine
