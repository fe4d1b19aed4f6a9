/*
 * Places and turns a screen arrow so that it marks a target in the world. Point serves two of the
 * components: it sets the arrow over a visible target, or else clamps it into an inset area and
 * turns it by the target's bearing. Follow makes its own visibility test and turns the arrow away
 * from the middle of the screen. Both end in Place, and the components skip the work while the
 * arrow is not complete.
 */
#include "ui/prototypes/direction_arrows.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/screen.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Game {

namespace {

Engine::Rect WholeScreen() {
    return {Vec2::Zero, Engine::Screen::Get().Size()};
}

}  // namespace

float UpAngle(Vec2 direction) {
    // Counterclockwise from up, in degrees: (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives -90.
    return std::atan2(-direction.x, direction.y) * Engine::RadiansToDegrees;
}

Vec2 ClampInto(Engine::Rect area, Vec2 point) {
    return {Engine::Clamp(point.x, area.min.x, area.max.x),
            Engine::Clamp(point.y, area.min.y, area.max.y)};
}

void DirectionArrow::Describe(Engine::Fields& fields) {
    fields("boundsPercent", boundsPercent);
    fields.Required("from", from);
    fields.Required("target", target);
    fields.Required("arrow", arrow);
}

Engine::Rect DirectionArrow::Area() const {
    // Each share is an inset from its own edge: on a screen 1000 wide, 0.1 at left and right
    // leaves 100 to 900.
    const auto [left, right, bottom, top] = boundsPercent;
    const Vec2 screen = Engine::Screen::Get().Size();
    return {Vec2{left, bottom} * screen, Vec2{1.0f - right, 1.0f - top} * screen};
}

float DirectionArrow::Bearing() const {
    // Works in the space of `from`, so its heading counts and height does not. A target along its
    // z axis gives 0, one along its x axis -90.
    return UpAngle(from->InverseTransformPoint(target->Position()).XZ());
}

void DirectionArrow::Point(const Engine::Camera& camera, Engine::Rect view, float height) const {
    constexpr float AimHeight = 2.0f;
    constexpr float LeastDepth = 0.01f;
    // A point behind the camera is brought just before it, which keeps it on its own side.
    const Vec3 aim = target->Position().WithY(AimHeight);
    const Engine::Transform& eye = camera.GetTransform();
    const float depth = Engine::Dot(aim - eye.Position(), eye.Forward());
    // A target 5 behind the camera has a depth of -5, is pushed forward by 5.01 and ends up 0.01
    // in front.
    const Vec2 pixel =
        camera.WorldToScreenPoint(aim + eye.Forward() * std::max(LeastDepth - depth, 0.0f)).XY();
    // The pushed point can fall inside the view, so the depth has to be tested as well.
    if (depth > 0.0f && view.Contains(pixel)) {
        Place(camera.WorldToScreenPoint(aim.WithY(height)).XY(), -180.0f);
    } else {
        Place(ClampInto(Area(), pixel), Bearing());
    }
}

void DirectionArrow::Place(Vec2 pixel, float angle) const {
    arrow->SetPose({pixel.x, pixel.y, 0.0f}, Quat::Euler(0.0f, 0.0f, angle));
}

void WorldToUIDirection::Update() {
    if (const Engine::Camera* camera = Engine::Camera::Main(); camera && _arrow.IsComplete()) {
        _arrow.Point(*camera, _arrow.Area(), 3.35f);
    }
}

void WorldToUIDirectionConverter::Update() {
    if (const Engine::Camera* camera = Engine::Camera::Main(); camera && _arrow.IsComplete()) {
        _arrow.Point(*camera, WholeScreen(), 5.0f);
        const Vec3 pixel = _arrow.arrow->Position();
        Engine::Log::Info(Engine::Format("Arrow at ({0}, {1})", pixel.x, pixel.y));
    }
}

void WorldToUIDirectionConverter1::Follow(const Engine::Camera& camera) {
    if (!_arrow.IsComplete()) {
        return;
    }
    const Engine::Rect screen = WholeScreen();
    const Vec3 seen = camera.WorldToViewportPoint(_arrow.target->Position());
    const float bearing = _arrow.Bearing();
    Vec2 pixel = seen.XY() * screen.Size();
    if (seen.z <= 0.0f || !screen.Contains(pixel)) {
        const Vec2 way = (Quat::Euler(0.0f, 0.0f, bearing) * Vec3::Up).XY();
        // A unit vector has a part of at least 0.7, and the screen ends at 0.5 from its middle, so
        // this point lies off the screen before it is clamped.
        pixel = ClampInto(_arrow.Area(), screen.Center() + way * screen.Size());
    }
    // Taken from the final pixel, so after clamping it can differ from the bearing.
    const float angle = UpAngle(pixel - screen.Center());
    _arrow.Place(pixel, angle);
    Engine::Log::Info(Engine::Format("Target at ({0}, {1}), bearing {2}, arrow turned {3}", seen.x,
                                     seen.y, bearing, angle));
}

}  // namespace Game
