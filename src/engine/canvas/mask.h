#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

/// Cuts the picture and the touches of its descendants to its own upright rectangle.
class Mask final : public CanvasElement {
public:
    void Awake() override { GetRectTransform(); }
    void Affect(CanvasState& state) const override;
};

}  // namespace Engine
