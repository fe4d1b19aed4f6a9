/*
 * Eases a body's yaw and a head's pitch towards a goal worked out anew from the current pose in
 * each call.
 */
#include "units/movement/rotation_controller.h"

#include "engine/scene/scene_object.h"

namespace Game::RotationController {

void RotateBody(Engine::Transform& body, float target, float delta) {
    const Quat goal = Quat::Euler(0.0f, body.EulerAngles().y + target, 0.0f);
    body.SetRotation(Engine::Slerp(body.Rotation(), goal, delta));
}

void RotateHead(Engine::Transform& head, Vec2 threshold, float target, float delta) {
    // Brings the angle into a signed range before clamping: 350 becomes -10, and a target of 20
    // then asks for -30.
    const float pitch = Engine::DeltaAngle(0.0f, head.LocalEulerAngles().x);
    const Quat goal =
        Quat::Euler(Engine::Clamp(pitch - target, threshold.x, threshold.y), 0.0f, 0.0f);
    head.SetLocalRotation(Engine::Slerp(head.LocalRotation(), goal, delta));
}

}  // namespace Game::RotationController
