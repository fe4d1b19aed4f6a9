#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

/// Keeps its rectangle on the screen's safe area. Its parent must cover the screen.
class SafeAreaFitter final : public CanvasElement {
public:
    void Awake() override;

private:
    void Fit();
};

}  // namespace Engine
