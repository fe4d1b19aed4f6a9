// Ready-made tweens. Each has the transform or the coloured thing as its target.
#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace Engine::Tweens {

enum class Axis { X, Y, Z };

Tween Move(Transform& target, Vec3 position, float duration);
/// Leaves the other two axes as they are.
Tween LocalMove(Transform& target, Axis axis, float position, float duration);
/// Moves in `jumps` arcs that rise `height` above the straight way.
Tween Jump(Transform& target, Vec3 position, float height, int jumps, float duration);

Tween Scale(Transform& target, Vec3 scale, float duration);
Tween Scale(Transform& target, float scale, float duration);
Tween Scale(Transform& target, Axis axis, float scale, float duration);

/// Both take the shortest way.
Tween Rotate(Transform& target, Quat rotation, float duration);
Tween LocalRotate(Transform& target, Quat rotation, float duration);
/// Turns by `angle` about one of its own axes, which may be a full circle or more.
Tween Spin(Transform& target, Vec3 axis, float angle, float duration);

/// For whatever has `GetColor` and `SetColor`.
template <class T>
Tween Tint(T& target, Color color, float duration) {
    return TweenTo(
        target, [&target] { return target.GetColor(); },
        [&target](Color value) { target.SetColor(value); }, color, duration);
}

/// For whatever has `Alpha` and `SetAlpha`, or else a colour.
template <class T>
Tween Fade(T& target, float alpha, float duration) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        return TweenTo(
            target, [&target] { return target.Alpha(); },
            [&target](float value) { target.SetAlpha(value); }, alpha, duration);
    } else {
        return TweenTo(
            target, [&target] { return target.GetColor().a; },
            [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); }, alpha,
            duration);
    }
}

}  // namespace Engine::Tweens
