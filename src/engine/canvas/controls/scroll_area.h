#pragma once

#include <optional>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer/pointer_handlers.h"

namespace Engine {

/// What happens where the content ends.
enum class ScrollEnds { Elastic, Clamped, Unrestricted };

/// Moves its content with a finger and lets it coast, whatever the time scale. The content's parent
/// is the window onto it. Others may move the content, too.
class ScrollArea final : public CanvasElement, public IPointerDownHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *_content; }
    /// Canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _pointerId.has_value(); }
    /// 0 where the content's left or bottom end shows, 1 at the other end.
    Vec2 NormalizedPosition() const;

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The content has moved in this frame; with the normalized position.
    Signal<Vec2> OnValueChanged;

private:
    RectTransform& Viewport() const;
    /// The anchored positions at which the content leaves no gap in the viewport.
    Rect Limits() const;
    /// How far `position` lies beyond the limits, on the axes that scroll.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 ScrollingAxes() const { return {_horizontal ? 1.0f : 0.0f, _vertical ? 1.0f : 0.0f}; }
    void Coast(float seconds);

    Handle<RectTransform> _content;
    bool _horizontal = true;
    bool _vertical = false;
    ScrollEnds _ends = ScrollEnds::Elastic;
    float _decelerationRate = 0.135f;  ///< The share of its speed that is left after a second.

    std::optional<int> _pointerId;
    Vec2 _grabOffset;  ///< From the finger to the content.
    Vec2 _velocity;
    Vec2 _lastPosition;
};

}  // namespace Engine
