#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "engine/render/camera.h"

namespace Game {

/// Conversions to the units of a canvas, measured from its middle.
namespace WW {

inline Vec2 ViewportToCanvasPosition(const Engine::RectTransform& canvas, Vec2 point) {
    return (point - Vec2{0.5f, 0.5f}) * canvas.Size();
}

inline Vec2 ScreenToCanvasPosition(const Engine::RectTransform& canvas, Vec2 pixel) {
    const Vec2 screen = Engine::Screen::Get().Size();
    return ViewportToCanvasPosition(canvas, {pixel.x / screen.x, pixel.y / screen.y});
}

/// Through the main camera unless another is given; the middle if there is none.
inline Vec2 WorldToCanvasPosition(const Engine::RectTransform& canvas, Vec3 position,
                                  const Engine::Camera* camera = Engine::Camera::Main()) {
    return camera ? ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(position).XY())
                  : Vec2::Zero;
}

}  // namespace WW

}  // namespace Game
