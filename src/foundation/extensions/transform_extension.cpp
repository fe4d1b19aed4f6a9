/*
 * Edits single components of a transform and turns points and directions about the vertical. The
 * setters read a whole vector, swap one component through Vector3Extension and write it back, in
 * the same space they read from. The rotation helpers below them touch no transform: they take
 * vectors and return new ones.
 */
#include "foundation/extensions/transform_extension.h"

#include <cmath>

#include "foundation/extensions/math_extensions.h"

namespace Game::TransformExtension {

void SetX(Engine::Transform& transform, float value) {
    transform.SetPosition(Vector3Extension::SetX(transform.Position(), value));
}

void SetY(Engine::Transform& transform, float value) {
    transform.SetPosition(Vector3Extension::SetY(transform.Position(), value));
}

void SetZ(Engine::Transform& transform, float value) {
    transform.SetPosition(Vector3Extension::SetZ(transform.Position(), value));
}

void SetLocalX(Engine::Transform& transform, float value) {
    transform.SetLocalPosition(Vector3Extension::SetX(transform.LocalPosition(), value));
}

void SetLocalY(Engine::Transform& transform, float value) {
    transform.SetLocalPosition(Vector3Extension::SetY(transform.LocalPosition(), value));
}

void SetLocalZ(Engine::Transform& transform, float value) {
    transform.SetLocalPosition(Vector3Extension::SetZ(transform.LocalPosition(), value));
}

void SetLocalScaleX(Engine::Transform& transform, float value) {
    transform.SetLocalScale(Vector3Extension::SetX(transform.LocalScale(), value));
}

void SetLocalScaleY(Engine::Transform& transform, float value) {
    transform.SetLocalScale(Vector3Extension::SetY(transform.LocalScale(), value));
}

void SetLocalScaleZ(Engine::Transform& transform, float value) {
    transform.SetLocalScale(Vector3Extension::SetZ(transform.LocalScale(), value));
}

// Angles go through as a set of three, so the y and z written back are the ones LocalEulerAngles()
// reports for the current rotation.
void SetLocalEulerX(Engine::Transform& transform, float value) {
    transform.SetLocalEulerAngles(Vector3Extension::SetX(transform.LocalEulerAngles(), value));
}

void SetLocalEulerY(Engine::Transform& transform, float value) {
    transform.SetLocalEulerAngles(Vector3Extension::SetY(transform.LocalEulerAngles(), value));
}

void SetLocalEulerZ(Engine::Transform& transform, float value) {
    transform.SetLocalEulerAngles(Vector3Extension::SetZ(transform.LocalEulerAngles(), value));
}

void ResetLocal(Engine::Transform& transform) {
    // SetLocalPose takes the scale too, so the current one is passed back in to keep it.
    transform.SetLocalPose(Vec3::Zero, Quat::Identity, transform.LocalScale());
}

void ResetLocalWithScale(Engine::Transform& transform) {
    transform.SetLocalPose(Vec3::Zero, Quat::Identity, Vec3::One);
}

// Starts from the current rotation, so repeated calls cover a share of what is left: toward a 90
// degree turn with time 0.5, the first call reaches 45 and the second 67.5.
void LocalRotateSlerp(Engine::Transform& transform, Quat rotation, float time) {
    transform.SetLocalRotation(Engine::Slerp(transform.LocalRotation(), rotation, time));
}

Vec3 WidthDepthDelta(Vec3 first, Vec3 second) {
    return (first - second).WithY(0.0f);
}

// The angle is in degrees. The height of the input is dropped, so (1, 5, 0) turned by 90 gives (0,
// 0, 1).
Vec3 RotateVector3(Vec3 direction, float angle) {
    const float cos = std::cos(angle * Engine::DegreesToRadians);
    const float sin = std::sin(angle * Engine::DegreesToRadians);
    return {direction.x * cos - direction.z * sin, 0.0f, direction.x * sin + direction.z * cos};
}

Vec3 RotateVector3AroundY(Vec3 pointPosition, Vec3 pivotPosition, float angle) {
    const Vec3 offset = RotateVector3(pointPosition - pivotPosition, angle);
    // RotateVector3 returns a flat offset, so the height has to be put back from the point. Point
    // (3, 2, 1) about pivot (1, 0, 1) by 90 has the offset (0, 0, 2) and ends at (1, 2, 3).
    return (pivotPosition + offset).WithY(pointPosition.y);
}

}  // namespace Game::TransformExtension
