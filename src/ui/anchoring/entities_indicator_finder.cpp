/*
 * Points one shared UI element at tracked world objects that lie outside a region of the viewport.
 * `Awake` prepares the clamp before the first late update, and each late update drops destroyed
 * objects and then projects the rest one by one. Since all of them write to the same view, the
 * last in the list settles whether it shows and where.
 */
#include "ui/anchoring/entities_indicator_finder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen.h"
#include "engine/render/camera.h"

namespace Game {

void EntitiesIndicatorFinder::Describe(Engine::Fields& fields) {
    fields("entityVisibilityCheckBounds", _entityVisibilityCheckBounds);
    fields.Required("view", _view);
    fields.Required("clamp", _clamp);
    fields("toAdd", _toAdd);
}

void EntitiesIndicatorFinder::Awake() {
    const auto* canvas = GetComponentInParent<Engine::Canvas>();
    if (!canvas) {
        throw std::runtime_error(GetObject().Path() + " is not on a canvas");
    }
    _clamp->Initialize(Engine::RectTransform::Of(canvas->GetObject()));
    if (_toAdd) {
        AddEntity(*_toAdd);
    }
}

void EntitiesIndicatorFinder::AddEntity(Engine::Transform& entity) {
    const Engine::Handle<Engine::Transform> handle(entity);
    if (std::ranges::find(_entities, handle) != _entities.end()) {
        throw std::invalid_argument(entity.GetObject().Path() + " is tracked already");
    }
    _entities.push_back(handle);
}

void EntitiesIndicatorFinder::RemoveEntity(Engine::Transform& entity) {
    const bool wasTracked = std::erase(_entities, Engine::Handle<Engine::Transform>(entity)) > 0;
    if (wasTracked && _entities.empty() && _view) {
        _view->GetObject().Destroy();
    }
}

void EntitiesIndicatorFinder::UpdateIndicators() {
    if (!_view) {
        return;
    }
    // Handles of destroyed objects must go before the loop dereferences them. The view is hidden
    // in case it pointed at one; the loop shows it again if needed.
    if (std::erase_if(_entities, [](const auto& entity) { return !entity; }) > 0) {
        _view->GetObject().SetActive(false);
    }
    for (const auto& entity : _entities) {
        UpdatePosition(*entity, *_view);
    }
}

void EntitiesIndicatorFinder::UpdatePosition(const Engine::Transform& entity,
                                             Engine::RectTransform& view) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    const Vec3 seen = camera->WorldToViewportPoint(entity.Position());
    const auto [min, max] = _entityVisibilityCheckBounds;
    // The comparisons are strict, so with the default bounds a point at x = 1 counts as outside.
    const bool isInside =
        seen.z > 0.0f && min.x < seen.x && seen.x < max.x && min.y < seen.y && seen.y < max.y;
    view.GetObject().SetActive(!isInside);
    if (isInside) {
        return;
    }
    Vec2 point = seen.XY();
    if (seen.z <= 0.0f) {
        // What lies behind the camera is projected mirrored. Send it off the screen on its own
        // side.
        const Vec2 middle{0.5f, 0.5f};
        // For a point behind the camera at (0.7, 0.5), the side is (-1, 0) and the point becomes
        // (-0.5, 0.5), left of the screen. The exact middle has no side and goes below.
        const Vec2 side = (middle - point).Normalized();
        point = middle + (side == Vec2::Zero ? -Vec2::Up : side);
    }
    const Vec2 pixel = point * Engine::Screen::Get().Size();
    view.GetTransform().SetPosition({pixel.x, pixel.y, 0.0f});
    // Has to follow the move above, as the clamp works from the view's current anchored position.
    view.SetAnchoredPosition(_clamp->Clamp(view));
}

}  // namespace Game
