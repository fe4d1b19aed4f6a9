#pragma once

#include <map>

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class CanvasSystem;
struct Touch;

/// Turns each finger's touches into calls of the pointer handlers.
class PointerRouter final : public Owner {
public:
    explicit PointerRouter(const CanvasSystem& canvases);

    /// The object that takes presses or clicks for `hit`: itself, an ancestor, or null.
    static SceneObject* ControlOf(SceneObject* hit);

private:
    struct Finger {
        PointerEvent event;
        Handle<SceneObject> pressed;
        Handle<SceneObject> dragged;
        bool isOverPressed = true;
        bool isDragging = false;
    };

    void Route(const Touch& touch);
    void Press(const Touch& touch);
    void Move(Finger& finger, Vec2 position);
    void Drag(Finger& finger);
    void Lift(Finger& finger);
    void ReleaseHiddenControls();
    static void BreakOffPress(Finger& finger);
    static void EndDrag(Finger& finger);

    const CanvasSystem& _canvases;
    std::map<int, Finger> _fingers;
};

}  // namespace Engine
