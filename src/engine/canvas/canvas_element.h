#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// What an element inherits from the canvases, groups, masks and buttons above it.
struct CanvasState {
    int sortOrder = 0;
    Color tint;
    bool isGrey = false;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  ///< Pixels.
    /// Draws at `pixel * zoom + shift`, while touches still land where the element lies.
    float zoom = 1.0f;
    Vec2 shift;
};

/// A component that is part of a canvas.
class CanvasElement : public Component {
public:
    RectTransform& GetRectTransform() const;

    /// While enabled, changes how its object and that object's descendants are shown.
    virtual void Affect(CanvasState&) const {}

private:
    mutable Handle<RectTransform> _rectTransform;
};

}  // namespace Engine
