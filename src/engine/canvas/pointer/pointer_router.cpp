#include "engine/canvas/pointer/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/screen.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

/// The object's handlers of one kind. Enabled ones count even on an inactive object, because a
/// hidden control is still owed the end of its press.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components()) {
        if (auto* handler = component->IsEnabled() ? Cast<Handler>(component.get()) : nullptr) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

/// Whether `HandlersOn` would find any, without making the list: this is asked of every object
/// from a touched one up to its control, on every press.
template <class Handler>
bool HasHandler(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsEnabled() && Cast<Handler>(component.get());
    });
}

/// `object` or its nearest ancestor that has one of the handlers.
template <class... Handlers>
SceneObject* NearestWith(SceneObject* object) {
    while (object && (!HasHandler<Handlers>(*object) && ...)) {
        const Transform* parent = object->GetTransform().Parent();
        object = parent ? &parent->GetObject() : nullptr;
    }
    return object;
}

template <class Handler>
void Send(const Handle<SceneObject>& object, void (Handler::*call)(const PointerEvent&),
          const PointerEvent& event) {
    if (object) {
        for (Handler* handler : HandlersOn<Handler>(*object)) {
            Guarded([&] { (handler->*call)(event); });
        }
    }
}

/// Only exits and clicks care whether a finger is still over what it pressed, and finding out
/// walks the whole canvas, so a held stick or look area is spared it.
bool CaresWhereFingerIs(const SceneObject& pressed) {
    return HasHandler<IPointerExitHandler>(pressed) || HasHandler<IPointerClickHandler>(pressed);
}

bool IsHidden(const Handle<SceneObject>& object) {
    return object && !object->IsActiveInHierarchy();
}

}  // namespace

PointerRouter::PointerRouter(const CanvasSystem& canvases) : _canvases(canvases) {
    Input::Get().OnTouch.Subscribe(this, &PointerRouter::Route);
    Input::Get().OnFrameRead.Subscribe(this, &PointerRouter::ReleaseHiddenControls);
}

SceneObject* PointerRouter::ControlOf(SceneObject* hit) {
    return NearestWith<IPointerDownHandler, IPointerClickHandler>(hit);
}

void PointerRouter::Route(const Touch& touch) {
    ReleaseHiddenControls();
    if (touch.action == Touch::Action::Down) {
        Press(touch);
        return;
    }
    const auto found = _fingers.find(touch.id);
    if (found == _fingers.end()) {
        return;
    }
    Finger& finger = found->second;
    if (touch.action == Touch::Action::Cancel) {
        BreakOffPress(finger);
    } else {
        Move(finger, touch.position);
    }
    if (touch.action != Touch::Action::Move) {
        Lift(finger);
        _fingers.erase(found);
    }
}

void PointerRouter::Press(const Touch& touch) {
    SceneObject* hit = _canvases.HitTest(touch.position);
    const Finger& finger = _fingers[touch.id] = {
        .event = {touch.id, touch.position, touch.position},
        .pressed = ControlOf(hit),
        .dragged = NearestWith<IDragHandler>(hit),
    };
    Send(finger.pressed, &IPointerDownHandler::OnPointerDown, finger.event);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
    PointerEvent& event = finger.event;
    event.delta = position - (finger.isDragging ? event.position : event.pressPosition);
    event.position = position;
    if (finger.dragged && event.delta != Vec2::Zero) {
        Drag(finger);
    }
    if (!finger.pressed || !CaresWhereFingerIs(*finger.pressed)) {
        return;
    }
    const SceneObject* hit = _canvases.HitTest(position);
    const bool isOver = hit && hit->GetTransform().IsChildOf(finger.pressed->GetTransform());
    if (std::exchange(finger.isOverPressed, isOver) && !isOver) {
        Send(finger.pressed, &IPointerExitHandler::OnPointerExit, event);
    }
}

void PointerRouter::Drag(Finger& finger) {
    if (!finger.isDragging) {
        const std::vector<IDragHandler*> handlers = HandlersOn<IDragHandler>(*finger.dragged);
        const float travel = finger.event.delta.Length() / Screen::Get().CanvasScale();
        if (handlers.empty() || travel < handlers.front()->DragThreshold()) {
            return;
        }
        finger.isDragging = true;
        if (finger.pressed != finger.dragged) {
            BreakOffPress(finger);
        }
        Send(finger.dragged, &IDragHandler::OnBeginDrag, finger.event);
    }
    Send(finger.dragged, &IDragHandler::OnDrag, finger.event);
}

void PointerRouter::Lift(Finger& finger) {
    Send(finger.pressed, &IPointerUpHandler::OnPointerUp, finger.event);
    // The up may have hidden the control; its click sound and the like are still due.
    if (finger.isOverPressed) {
        Send(finger.pressed, &IPointerClickHandler::OnPointerClick, finger.event);
    }
    EndDrag(finger);
}

void PointerRouter::ReleaseHiddenControls() {
    for (auto& [id, finger] : _fingers) {
        if (IsHidden(finger.pressed)) {
            BreakOffPress(finger);
        }
        if (IsHidden(finger.dragged)) {
            EndDrag(finger);
        }
    }
}

void PointerRouter::BreakOffPress(Finger& finger) {
    const Handle<SceneObject> pressed = std::exchange(finger.pressed, nullptr);
    if (finger.isOverPressed) {
        Send(pressed, &IPointerExitHandler::OnPointerExit, finger.event);
    }
    Send(pressed, &IPointerUpHandler::OnPointerUp, finger.event);
}

void PointerRouter::EndDrag(Finger& finger) {
    const Handle<SceneObject> dragged = std::exchange(finger.dragged, nullptr);
    if (std::exchange(finger.isDragging, false)) {
        Send(dragged, &IDragHandler::OnEndDrag, finger.event);
    }
}

}  // namespace Engine
