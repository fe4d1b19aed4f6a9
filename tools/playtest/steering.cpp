/*
 * Turns a goal in the world into stick and look-area input for a single frame. Walk picks the next
 * corner of a navigation path and hands it to Head, which may bend the heading round an obstacle,
 * turns the view and holds the stick. The path, the progress counter and the measured look
 * sensitivity carry over between calls, so the frame counts hold only if one movement call is made
 * per frame.
 */
#include "playtest/steering.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "gameplay/repair/repair_item.h"
#include "playtest/fingers.h"
#include "playtest/session.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr float TurnRate = 240.0f;  // Degrees a second.
constexpr int FramesBetweenPaths = 12;
constexpr float CornerReach = 0.3f;

Game::UnitId PlayerId() {
    return Session::Service<Game::IPlayerService>().PlayerId();
}

Quat Facing() {
    return Session::Service<Game::IUnitRotationService>().GetRotation(PlayerId());
}

/// The full deflection that moves along `direction`, given that the game eases each axis by itself.
Vec2 StickFor(Vec2 direction) {
    // Bisects the angle of a stick pushed to the rim until the eased axes have the ratio of
    // `direction`. Easing weakens the smaller axis more, so a heading of 1 to 2, about 27 degrees
    // off straight, needs the stick at about 34. Ten halvings of a quarter turn leave an error
    // below 0.1 degrees.
    const auto eased = [](float axis) { return 1.0f - std::cos(axis * Pi / 2.0f); };
    float low = 0.0f;
    float high = Pi / 2.0f;
    for (int i = 0; i < 10; ++i) {
        const float angle = (low + high) / 2.0f;
        const bool isTooStraight = eased(std::sin(angle)) * std::abs(direction.y) <
                                   eased(std::cos(angle)) * std::abs(direction.x);
        (isTooStraight ? low : high) = angle;
    }
    // The search used magnitudes only, so the signs come back here.
    return {std::copysign(std::sin(low), direction.x), std::copysign(std::cos(low), direction.y)};
}

}  // namespace

Vec3 Steering::Position() {
    return Session::Service<Game::IUnitNavigationService>().GetPosition(PlayerId()).WithY(0.0f);
}

Vec3 Steering::StandFor(const Game::RepairItem& item) {
    const Vec3 front = item.Position().WithY(0.0f) + item.GetTransform().Forward();
    return NavMesh::SamplePosition(front).value_or(front).WithY(0.0f);
}

void Steering::Walk(Vec3 goal, std::optional<Vec3> sight) {
    Head(NextCorner(goal), sight);
}

void Steering::Head(Vec3 goal, std::optional<Vec3> sight) {
    const Vec3 direction = (goal - Position()).WithY(0.0f).Normalized();
    const Vec3 local = Facing().Inverse() * AvoidGettingStuck(direction);
    // Without a sight the target lies level with the camera, because `direction` has no height.
    LookAt(sight.value_or(Camera::Main()->GetTransform().Position() + direction * 10.0f));
    _fingers.HoldStick(StickFor(local.XZ()));
}

void Steering::Stand(Vec3 sight) {
    // Standing on purpose must not count as being stuck.
    _framesWithoutProgress = 0;
    _fingers.ReleaseStick();
    LookAt(sight);
}

Vec3 Steering::NextCorner(Vec3 goal) {
    if (++_framesOnPath > FramesBetweenPaths || Distance(goal, _goal) > 1.0f) {
        _corners = NavMesh::FindPath(Position(), goal).corners;
        _goal = goal;
        _framesOnPath = 0;
    }
    // Corners already reached are dropped, else the bot would turn back to them. With none left it
    // makes straight for the goal.
    while (!_corners.empty() && Distance(_corners.front().WithY(0.0f), Position()) < CornerReach) {
        _corners.erase(_corners.begin());
    }
    return _corners.empty() ? goal : _corners.front();
}

Vec3 Steering::AvoidGettingStuck(Vec3 direction) {
    // The mesh knows nothing of other units; one that stands in the way is walked round.
    constexpr int Patience = 20;
    if (Distance(Position(), _lastProgress) > 0.5f) {
        _lastProgress = Position();
        _framesWithoutProgress = 0;
    }
    // Calls 1 to 19 without half a unit of progress go straight on, 20 to 39 go 80 degrees to one
    // side, and from 40 the side changes every 40 calls.
    if (++_framesWithoutProgress < Patience) {
        return direction;
    }
    if (_framesWithoutProgress % (2 * Patience) == 0) {
        _sidestep = -_sidestep;
    }
    return Quat::Euler(0.0f, 80.0f * _sidestep, 0.0f) * direction;
}

void Steering::LookAt(Vec3 point) {
    const Transform& eye = Camera::Main()->GetTransform();
    const float yaw = Facing().EulerAngles().y;
    // Learns only from a drag of over 3 pixels that turned the view the same way. If 10 pixels
    // gave 4 degrees, the estimate moves from 0.3 to 0.33.
    if (const float turned = DeltaAngle(_lastYaw, yaw);
        std::abs(_lastDrag) > 3.0f && turned / _lastDrag > 0.02f) {
        _degreesPerPixel = Lerp(_degreesPerPixel, std::min(turned / _lastDrag, 1.0f), 0.3f);
    }
    const Vec3 wanted = Quat::LookRotation(point - eye.Position()).EulerAngles();
    const Vec2 error{DeltaAngle(yaw, wanted.y), DeltaAngle(wanted.x, eye.EulerAngles().x)};
    // Covers a fifth of the error per frame, at most 4 degrees. An error of 10 degrees asks for 2,
    // which is 6.7 pixels at 0.3 degrees each.
    const Vec2 drag = ClampLength(error * 0.2f, TurnRate * Session::FrameTime) / _degreesPerPixel;
    _lastYaw = yaw;
    // A drag too small to send, or one that Look turned down, is stored as zero so that the next
    // frame learns nothing from it.
    _lastDrag = drag.Length() > 0.2f && _fingers.Look(drag) ? drag.x : 0.0f;
}

}  // namespace Playtest
