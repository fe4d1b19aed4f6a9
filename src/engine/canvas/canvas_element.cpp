/*
 * Finds the rect transform on first use and keeps a handle to it.
 */
#include "engine/canvas/canvas_element.h"

namespace Engine {

RectTransform& CanvasElement::GetRectTransform() const {
    if (!_rectTransform) {
        _rectTransform = RectTransform::Of(GetObject());
    }
    return *_rectTransform;
}

}  // namespace Engine
