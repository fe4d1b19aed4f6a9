/*
 * Changes single components of a rect's layout and converts world points to canvas positions.
 */
#include "foundation/extensions/canvas_extensions.h"

#include "engine/render/camera.h"

namespace Game {

void RectTransformExtension::SetAnchoredX(Engine::RectTransform& rectTransform, float value) {
    // The setter takes both components, so the other one is read back and written unchanged; the
    // three functions below do the same.
    rectTransform.SetAnchoredPosition({value, rectTransform.AnchoredPosition().y});
}

void RectTransformExtension::SetAnchoredY(Engine::RectTransform& rectTransform, float value) {
    rectTransform.SetAnchoredPosition({rectTransform.AnchoredPosition().x, value});
}

void RectTransformExtension::SetSizeDeltaX(Engine::RectTransform& rectTransform, float value) {
    rectTransform.SetSizeDelta({value, rectTransform.SizeDelta().y});
}

void RectTransformExtension::SetSizeDeltaY(Engine::RectTransform& rectTransform, float value) {
    rectTransform.SetSizeDelta({rectTransform.SizeDelta().x, value});
}

Vec2 CameraExtension::WorldToCanvasPosition(const Engine::Camera& camera,
                                            const Engine::RectTransform& canvas, Vec3 position) {
    // Viewport coordinates run from 0 to 1 across the view, so subtracting the pivot measures from
    // it and the size scales the rest to canvas units. With pivot (0.5, 0.5) and size (800, 600),
    // the viewport point (0.75, 0.5) becomes (200, 0).
    return (camera.WorldToViewportPoint(position).XY() - canvas.Pivot()) * canvas.Size();
}

}  // namespace Game
