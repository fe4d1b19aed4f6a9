#pragma once

#include <utility>

#include "engine/canvas/controls/event_trigger.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {
class Camera;
}

namespace Game {
namespace RectTransformExtension {

// Each of these replaces one axis and keeps the other.
void SetAnchoredX(Engine::RectTransform& rectTransform, float value);
void SetAnchoredY(Engine::RectTransform& rectTransform, float value);
void SetSizeDeltaX(Engine::RectTransform& rectTransform, float value);
void SetSizeDeltaY(Engine::RectTransform& rectTransform, float value);

}  // namespace RectTransformExtension

namespace CameraExtension {

/// Where a point of the world shows on a rectangle that fills the screen, from its pivot.
Vec2 WorldToCanvasPosition(const Engine::Camera& camera, const Engine::RectTransform& canvas,
                           Vec3 position);

}  // namespace CameraExtension

namespace EventTriggerExtension {

/// `action` is a method of `owner` or a lambda.
template <class O, class Action>
void AddClickHandler(Engine::EventTrigger& eventTrigger, O* owner, Action action) {
    eventTrigger.OnClick.Subscribe(owner, std::move(action));
}

/// Replaces all the trigger's handlers, of every kind, by this one.
template <class O, class Action>
void SetClickHandler(Engine::EventTrigger& eventTrigger, O* owner, Action action) {
    eventTrigger.Clear();
    AddClickHandler(eventTrigger, owner, std::move(action));
}

}  // namespace EventTriggerExtension
}  // namespace Game
