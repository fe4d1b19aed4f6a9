#pragma once

#include "engine/scene/scene_object.h"

namespace Game::TransformExtension {

// Each of these replaces one axis and keeps the other two.
void SetX(Engine::Transform& transform, float value);
void SetY(Engine::Transform& transform, float value);
void SetZ(Engine::Transform& transform, float value);
void SetLocalX(Engine::Transform& transform, float value);
void SetLocalY(Engine::Transform& transform, float value);
void SetLocalZ(Engine::Transform& transform, float value);
void SetLocalScaleX(Engine::Transform& transform, float value);
void SetLocalScaleY(Engine::Transform& transform, float value);
void SetLocalScaleZ(Engine::Transform& transform, float value);
void SetLocalEulerX(Engine::Transform& transform, float value);
void SetLocalEulerY(Engine::Transform& transform, float value);
void SetLocalEulerZ(Engine::Transform& transform, float value);

/// Puts it at its parent's origin, not turned. The scale stays.
void ResetLocal(Engine::Transform& transform);
void ResetLocalWithScale(Engine::Transform& transform);
/// Turns it the share `time` of the way to a local rotation.
void LocalRotateSlerp(Engine::Transform& transform, Quat rotation, float time);

/// `first - second`, without the height.
Vec3 WidthDepthDelta(Vec3 first, Vec3 second);
/// The horizontal part of `direction`, turned from +x toward +z: the opposite way to a yaw.
Vec3 RotateVector3(Vec3 direction, float angle);
/// The point, turned the same way about the vertical through the pivot. It keeps its height.
Vec3 RotateVector3AroundY(Vec3 pointPosition, Vec3 pivotPosition, float angle);

}  // namespace Game::TransformExtension
