/*
 * Keeps a canvas's own transform fitted to the screen or to its parent, again whenever the screen
 * changes, the canvas is enabled or it moves in the hierarchy.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/screen.h"

namespace Engine {

void Canvas::Describe(Fields& fields) {
    fields("sortOrder", _sortOrder);
}

bool Canvas::IsRoot() const {
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent, or the canvas would find itself.
    return !parent || !parent->GetComponentInParent<Canvas>(Search::IncludeInactive);
}

void Canvas::Awake() {
    CanvasSystem::Get().Add(*this);
    Screen::Get().OnChanged.Subscribe(this, &Canvas::Fit);
    Fit();
}

void Canvas::Affect(CanvasState& state) const {
    state.sortOrder = _sortOrder.value_or(state.sortOrder);
}

void Canvas::Fit() {
    RectTransform& rect = GetRectTransform();
    Transform& transform = GetTransform();
    transform.SetLocalRotation(Quat::Identity);
    if (!IsRoot()) {
        transform.SetLocalScale(Vec3::One);
        rect.Stretch();
        return;
    }
    const Screen& screen = Screen::Get();
    const Vec2 center = screen.Size() / 2.0f;
    rect.SetPivot({0.5f, 0.5f});
    // Size times scale gives the screen again: 1920 by 1080 at scale 1.5 is laid out as 1280 by
    // 720.
    rect.SetSize(screen.Size() / screen.CanvasScale());
    transform.SetLocalScale(Vec3::One * screen.CanvasScale());
    // Centres the canvas, as its pivot is its middle.
    transform.SetPosition({center.x, center.y, 0.0f});
}

}  // namespace Engine
