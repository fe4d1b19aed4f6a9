/*
 * Stores the picture's size and safe area, and signals once per change.
 */
#include "engine/canvas/screen.h"

#include <algorithm>

namespace Engine {

float Screen::CanvasScale() const {
    return std::min(_size.x / ReferenceSize.x, _size.y / ReferenceSize.y);
}

void Screen::Resize(int width, int height) {
    // At least one pixel, which keeps CanvasScale above zero.
    _size = {float(std::max(width, 1)), float(std::max(height, 1))};
    SetSafeArea({{}, _size});
}

void Screen::SetSafeArea(Rect safeArea) {
    _safeArea = safeArea;
    OnChanged();
}

}  // namespace Engine
