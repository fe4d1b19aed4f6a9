/*
 * Builds tweens that drive a transform through its getters and setters. Vector properties go
 * through `Whole` or `Along` to `TweenTo`; turns, jumps and spins pass `Tween::Make` a function
 * that reads the start value when it runs, not when the tween is made, and returns the step to
 * apply. The functions hold the target by reference, so they must not run once it is gone.
 */
#include "engine/scene/tweens.h"

namespace Engine::Tweens {
namespace {

template <class T>
struct Property {
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

constexpr Property<Vec3> WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec3> LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

Tween Whole(Transform& target, Property<Vec3> property, Vec3 end, float duration) {
    return TweenTo(
        target, [&target, property] { return (target.*property.get)(); },
        [&target, property](Vec3 value) { (target.*property.set)(value); }, end, duration);
}

Tween Along(Transform& target, Property<Vec3> property, Axis axis, float end, float duration) {
    // The axis is used as an index, so its values must be 0, 1 and 2 for x, y and z.
    float Vec3::* const part = std::array{&Vec3::x, &Vec3::y, &Vec3::z}[std::size_t(axis)];
    const auto set = [&target, property, part](float value) {
        // Reads the whole vector afresh at each step, so that tweens on different axes of one
        // property can run together without undoing each other.
        Vec3 whole = (target.*property.get)();
        whole.*part = value;
        (target.*property.set)(whole);
    };
    return TweenTo(
        target, [&target, property, part] { return (target.*property.get)().*part; }, set, end,
        duration);
}

Tween Turn(Transform& target, Property<Quat> property, Quat end, float duration) {
    return Tween::Make(target, duration, [&target, property, end] {
        const Quat start = (target.*property.get)();
        // Unclamped, so progress beyond 1 turns past `end` instead of stopping there.
        return Tween::Change{[&target, property, start, end](float t) {
            (target.*property.set)(SlerpUnclamped(start, end, t));
        }};
    });
}

}  // namespace

Tween Move(Transform& target, Vec3 position, float duration) {
    return Whole(target, WorldPosition, position, duration);
}

Tween LocalMove(Transform& target, Axis axis, float position, float duration) {
    return Along(target, LocalPosition, axis, position, duration);
}

Tween Jump(Transform& target, Vec3 position, float height, int jumps, float duration) {
    const auto begin = [=, &target] {
        const Vec3 start = target.Position();
        const auto apply = [=, &target](float t) {
            // Each jump is one pass of `arc` from 0 to 1, and the parabola peaks at `height`
            // halfway. With 2 jumps and height 3, t = 0.25 gives arc 0.5 and rise 3; at t = 0.5
            // arc is back to 0 and the target touches the line.
            const float arc = Repeat(Clamp01(t) * float(jumps), 1.0f);
            const float rise = 4.0f * height * arc * (1.0f - arc);
            target.SetPosition(LerpUnclamped(start, position, t) + Vec3::Up * rise);
        };
        return Tween::Change{apply};
    };
    return Tween::Make(target, duration, begin).SetEase(Ease::Linear);
}

Tween Scale(Transform& target, Vec3 scale, float duration) {
    return Whole(target, LocalScale, scale, duration);
}

Tween Scale(Transform& target, float scale, float duration) {
    return Scale(target, Vec3::One * scale, duration);
}

Tween Scale(Transform& target, Axis axis, float scale, float duration) {
    return Along(target, LocalScale, axis, scale, duration);
}

Tween Rotate(Transform& target, Quat rotation, float duration) {
    return Turn(target, {&Transform::Rotation, &Transform::SetRotation}, rotation, duration);
}

Tween LocalRotate(Transform& target, Quat rotation, float duration) {
    return Turn(target, {&Transform::LocalRotation, &Transform::SetLocalRotation}, rotation,
                duration);
}

Tween Spin(Transform& target, Vec3 axis, float angle, float duration) {
    return Tween::Make(target, duration, [=, &target] {
        // The angle itself grows with t, so more than a full turn works: 720 at t = 0.25 gives
        // 180, where blending between two rotations would lose the whole turns. Multiplying on the
        // right takes `axis` in the object's own starting frame.
        const auto apply = [=, &target, start = target.LocalRotation()](float t) {
            target.SetLocalRotation(start * Quat::AngleAxis(angle * t, axis));
        };
        return Tween::Change{apply};
    });
}

}  // namespace Engine::Tweens
