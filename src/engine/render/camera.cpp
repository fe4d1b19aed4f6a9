/*
 * Maps points between the world, the viewport and the screen, and picks the camera to play or draw
 * through. Enabled cameras stand in `RenderWorld`'s list in the order in which they were enabled,
 * and both searches go through it. The conversions build a fresh `View` from the object's
 * transform and the current screen size.
 */
#include "engine/render/camera.h"

#include "engine/canvas/screen.h"
#include "engine/render/render_world.h"

namespace Engine {
namespace {

Vec3 ScreenToViewport(Vec3 point) {
    return {point.x / Screen::Get().Size().x, point.y / Screen::Get().Size().y, point.z};
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : RenderWorld::Get().cameras) {
        if (camera->_isMain) {
            return camera;
        }
    }
    // Whoever wakes together with the camera asks before it has been enabled.
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->_isMain && camera->IsEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::Drawing() {
    Camera* best = nullptr;
    for (Camera* camera : RenderWorld::Get().cameras) {
        // `>=` lets a later camera win a tie.
        if (!best || camera->_priority >= best->_priority) {
            best = camera;
        }
    }
    return best;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", _fieldOfView);
    fields("nearClip", _nearClip);
    fields("farClip", _farClip);
    fields("cullingMask", _cullingMask);
    fields("priority", _priority);
    fields("isMain", _isMain);
    // Puts the value that was read through the clamp, so 200 becomes 170.
    SetFieldOfView(_fieldOfView);
    // Written as a negation so that NaN fails too.
    if (!(_nearClip > 0.0f && _nearClip < _farClip)) {
        throw DataError("must lie between 0 and the far clip").Within("nearClip");
    }
}

void Camera::OnEnable() {
    RenderWorld::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderWorld::Get().cameras, this);
}

View Camera::GetView(float farClip) const {
    return {GetTransform().Position(),
            GetTransform().Rotation(),
            _fieldOfView,
            Screen::Get().Size().x / Screen::Get().Size().y,
            _nearClip,
            farClip};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    return GetView().ToViewport(point);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3{Screen::Get().Size().x, Screen::Get().Size().y, 1.0f};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = GetView();
    // This is the offset at a depth of 1, so times `_nearClip` it ends on the near plane. Off
    // centre it is longer than 1, hence `Normalized` for the direction.
    const Vec3 step = view.FromViewport({point.x, point.y, 1.0f}) - view.Eye();
    return {view.Eye() + step * _nearClip, step.Normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(ScreenToViewport({point.x, point.y, 0.0f}).XY());
}

}  // namespace Engine
