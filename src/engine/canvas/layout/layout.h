#pragma once

#include <cstdint>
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

    /// What the last arrangement read of a child, so that one in a frame where nothing has
    /// changed can stop there.
    struct Seen {
        Handle<Transform> child;
        std::uint32_t componentsVersion = 0;
        RectTransform* rect = nullptr;  ///< Null if it has none, and then it is left out.
        Layout* inner = nullptr;
        bool isPlaced = false;  ///< It has a rectangle and is active.
        Vec2 size;
    };

    /// Reads the children as `Arrange` needs them, arranging inner layouts on the way, and tells
    /// whether anything differs from the last time.
    bool SeeChildren();

    Alignment _align;
    Margins _padding;
    bool _fitWidth = false;  ///< Makes itself as wide as its children.
    bool _fitHeight = false;
    std::vector<Slot> _slots;
    std::vector<Seen> _seen;
    Vec2 _seenSize;  ///< Its own size when it last arranged.
    /// The last arrangement left its own size as it found it, so the same children give the same.
    bool _isSettled = false;
};

}  // namespace Engine
