#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

class Painter;

/// An element that is seen and can be touched.
class Graphic : public CanvasElement {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Whether it stops touches, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }

    bool Covers(Vec2 pixel) const;
    /// Draws itself in the space of its `LocalRect`.
    virtual void Paint(Painter& painter) const = 0;

    void Awake() override { GetRectTransform(); }

private:
    Color _color;
    bool _raycastTarget = true;
    float _touchPadding = 0.0f;  ///< Canvas units beyond its rectangle that still count as a hit.
};

/// Takes touches and draws nothing.
class TouchArea final : public Graphic {
public:
    void Paint(Painter&) const override {}
};

}  // namespace Engine
