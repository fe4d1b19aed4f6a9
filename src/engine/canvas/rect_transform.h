#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// An element's rectangle, in canvas units with y up. It is fixed to a point of the nearest
/// rectangle above it, or stretched between two, and follows at once when that one changes.
///
/// The object's `Transform` sits on the pivot and stays free to use: its world position is the
/// pivot's place on the screen in pixels from the bottom left, moving it moves the element, and its
/// scale and rotation apply to the children too.
class RectTransform final : public Component {
public:
    /// The object's own; one that fills its parent is added if it has none.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;

    /// From the anchor point to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the space between its anchors: its size, unless it stretches.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _rect.Size(); }
    void SetSize(Vec2 size);

    /// Anchors are fractions of the parent's rectangle, and the pivot is one of this rectangle.
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// Makes it exactly as large as its parent.
    void Stretch();

    /// Around the pivot, before scale and rotation.
    Rect LocalRect() const { return _rect; }
    /// The upright box round it, in pixels.
    Rect ScreenRect() const;
    /// Where a pixel lies in the space of `LocalRect`. Infinitely far away if it is scaled to
    /// nothing.
    Vec2 ScreenToLocal(Vec2 pixel) const;

    void OnEnable() override { Refit(); }
    void OnReparented(bool keptWorldPose) override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPointIn(Rect parent) const;
    /// Follows the parent's rectangle and this one's settings, and has the children do the same.
    void Refit();
    static void RefitChildren(const Transform& parent);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100.0f, 100.0f};
    Vec2 _anchorPoint;  ///< In the parent's space, as of the last refit.
    Rect _rect{{-50.0f, -50.0f}, {50.0f, 50.0f}};
};

}  // namespace Engine
