/*
 * Turns a world target into a screen position and direction for its arrow. GetPlaceData projects
 * the target with the camera and returns that point when it lies on the screen. Otherwise
 * EdgePoint picks a viewport point from the projection and the angles to the player's forward, and
 * GetClampedPosition pulls it inside the margins. The result becomes pixels and glides on from the
 * position that the caller passes back as PrevPosition.
 */
#include "ui/arrows/viewport_screen_position_finder.h"

#include "engine/canvas/screen.h"
#include "engine/core/time.h"

namespace Game {
namespace {

using Engine::Clamp01;

constexpr float SideAngle = 20.0f;  ///< Degrees from which a target counts as to one side.
constexpr float GlideRate = 15.0f;  ///< Shares of the remaining way in a second.

/// Degrees; positive to the player's left.
float HorizontalAngle(const ViewportGetPlaceDataRequest& request) {
    // The sign comes from the y part of a cross product: with forward (0, 0, 1) and the target at
    // (1, 0, 0) it is -1, so the angle is -90, to the right.
    const Vec3 toTarget = (request.Target - request.Source).Normalized();
    const Vec3 forward = request.SourceForward;
    const float angle = Engine::Angle(toTarget, forward);
    return toTarget.z * forward.x - toTarget.x * forward.z < 0.0f ? -angle : angle;
}

/// Degrees, seen along the world's x axis.
float VerticalAngle(const ViewportGetPlaceDataRequest& request) {
    const Vec3 forward{0.0f, request.SourceForward.y, request.SourceForward.z};
    const Vec3 toTarget{0.0f, request.Target.y - request.Source.y,
                        request.Target.z - request.Source.z};
    const float angle = Engine::Angle(forward, toTarget);
    return forward.y * toTarget.z - forward.z * toTarget.y < 0.0f ? -angle : angle;
}

/// In view, or else straight above or below it.
bool IsAhead(Vec3 viewport) {
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f;
}

/// The viewport point for a target that is out of view, before the margins are applied.
Vec2 EdgePoint(const ViewportGetPlaceDataRequest& request, Vec3 viewport) {
    const float horizontal = HorizontalAngle(request);
    // A target within 20 degrees of the player's forward can still have no depth before the
    // camera; its projection is then of no use, and the top centre stands in.
    if (IsAhead(viewport) || std::abs(horizontal) < SideAngle) {
        return viewport.z > 0.0f ? viewport.XY() : Vec2{0.5f, 1.0f};
    }
    if (horizontal > 0.0f) {
        // At 135 degrees `behind` is 0.5, which gives (0.25, 0.25) for a target behind the camera;
        // at 180 the point reaches the bottom centre.
        const float behind = Clamp01((horizontal - 90.0f) / 90.0f);
        const float y = viewport.z >= 0.0f
                            ? 1.0f - Clamp01((VerticalAngle(request) + 90.0f) / 180.0f)
                            : 0.5f - behind * 0.5f;
        return {behind * 0.5f, y};
    }
    // Mirrors the left side: -135 gives (0.75, 0.25), and from -90 up to the side limit the point
    // stays at (1, 0.5).
    const float aside = Clamp01((horizontal + 180.0f) / 90.0f);
    return {0.5f + aside * 0.5f, aside * 0.5f};
}

}  // namespace

void ViewportScreenPositionFinder::Describe(Engine::Fields& fields) {
    fields("boundsPercent", _boundsPercent);
    fields("overheadMargin", _overheadMargin);
}

DirectionArrowPlaceData ViewportScreenPositionFinder::GetPlaceData(
    const ViewportGetPlaceDataRequest& request) {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    const Vec3 viewport = _camera->WorldToViewportPoint(request.Target);
    if (IsAhead(viewport) && viewport.y >= 0.0f && viewport.y <= 1.0f) {
        return {_camera->WorldToScreenPoint(request.Target), -Vec3::Up, true};
    }

    Vec2 edge = GetClampedPosition(EdgePoint(request, viewport));
    // Replaces the clamped height only, so x keeps its side margins.
    if (IsAhead(viewport) && viewport.y > 1.0f) {
        edge.y = 1.0f - _overheadMargin;
    }
    const Engine::Screen& screen = Engine::Screen::Get();
    const Vec2 pixel = edge * screen.Size();
    Vec3 position{pixel.x, pixel.y, 0.0f};
    if (request.PrevPosition != Vec3::Zero) {
        // At 60 frames a second a step covers 15 / 60, a quarter of the remaining way.
        position = Engine::Lerp(request.PrevPosition, position, Engine::Time::Delta() * GlideRate);
    }
    // Taken after the glide, so the arrow points outward from the centre as seen from where it is
    // drawn now.
    const Vec3 center = Vec3{float(screen.Width()), float(screen.Height()), 0.0f} * 0.5f;
    return {position, position - center, false};
}

// Margins of 0.1 keep a coordinate within 0.1 to 0.9. The two margins of an axis must not add up
// to more than 1, or the limits cross.
Vec2 ViewportScreenPositionFinder::GetClampedPosition(Vec2 viewportPosition) const {
    return {Engine::Clamp(viewportPosition.x, _boundsPercent.min.x, 1.0f - _boundsPercent.max.x),
            Engine::Clamp(viewportPosition.y, _boundsPercent.min.y, 1.0f - _boundsPercent.max.y)};
}

}  // namespace Game
