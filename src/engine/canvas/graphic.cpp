/*
 * Reads the settings that graphics share and tests touches in the element's local space, so that
 * the padding scales with the element.
 */
#include "engine/canvas/graphic.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("raycastTarget", _raycastTarget);
    fields("touchPadding", _touchPadding);
}

bool Graphic::Covers(Vec2 pixel) const {
    const RectTransform& transform = GetRectTransform();
    const Rect rect = transform.LocalRect();
    const Vec2 padding = Vec2::One * _touchPadding;
    // A rectangle of 100 by 40 with a padding of 10 is hit within 120 by 60.
    return Rect{rect.min - padding, rect.max + padding}.Contains(transform.ScreenToLocal(pixel));
}

}  // namespace Engine
