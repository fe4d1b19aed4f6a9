/*
 * Keeps pairs of a canvas element and a world point, and places the elements only when
 * UpdatePositions is called, so a moving point or camera needs repeated calls.
 */
#include "ui/counters/elements_overlay_position_binder.h"

#include <algorithm>

namespace Game {

void ElementsOverlayPositionBinder::AddElement(Engine::Transform& element,
                                               Engine::Transform& bindPoint) {
    const auto binds = [&element](const Binding& binding) { return binding.element == &element; };
    if (std::ranges::none_of(_boundElements, binds)) {
        _boundElements.push_back({element, bindPoint});
    }
}

void ElementsOverlayPositionBinder::RemoveElement(const Engine::Transform& element) {
    std::erase_if(_boundElements,
                  [&element](const Binding& binding) { return binding.element == &element; });
}

void ElementsOverlayPositionBinder::UpdatePositions() const {
    for (const auto& [element, bindPoint] : _boundElements) {
        // A pair with an empty handle is passed over but stays in the list until RemoveElement or
        // Clear.
        if (element && bindPoint) {
            const Vec3 pixel = _camera->WorldToScreenPoint(bindPoint->Position());
            // Drops the depth of the projected point and keeps the element at z 0.
            element->SetPosition({pixel.x, pixel.y, 0.0f});
        }
    }
}

}  // namespace Game
