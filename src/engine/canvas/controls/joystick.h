#pragma once

#include <optional>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer/pointer_handlers.h"

namespace Engine {

/// An on-screen stick for one finger. Its object's graphic is the area in which it can be taken;
/// the base lies under that object, and the knob under the base. Hiding it lets go of it.
class Joystick final : public CanvasElement,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IDragHandler {
public:
    void Describe(Fields& fields) override;

    /// Each -1 to 1, within the unit circle; zero when let go.
    Vec2 Axes() const { return _axes; }
    float Horizontal() const { return _axes.x; }
    float Vertical() const { return _axes.y; }
    /// The knob's distance from the centre, 0 to 1.
    float GetDistance() const { return Clamp01(_axes.Length()); }
    bool IsHeld() const { return _pointerId.has_value(); }
    /// The pixel at which a finger gives those axes, with the base where it is now.
    Vec2 ScreenPointOf(Vec2 axes) const;

    /// Lets go as if the finger had been lifted. Does nothing unless it is held.
    void Release();
    /// Puts the base and the knob back in their resting places, unless it is held.
    void UpdatePositioning();

    void Awake() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    float DragThreshold() const override { return 0.0f; }
    void OnDrag(const PointerEvent& event) override;

    Signal<> OnDown;
    Signal<> OnUp;  ///< The axes are zero by then.

private:
    void SetAxes(Vec2 axes);

    Handle<RectTransform> _base;
    Handle<RectTransform> _knob;  ///< Optional.
    float _radius = 80.0f;        ///< The knob's travel, in canvas units.
    bool _floating = false;       ///< The base jumps to wherever the finger comes down.
    std::optional<Vec2> _restingPlace;
    std::optional<int> _pointerId;
    Vec2 _axes;
};

}  // namespace Engine
