/*
 * Turns a fraction of a spline into the pose of its object, and advances that fraction by the
 * speed each update.
 */
#include "engine/render/cameras/spline_follower.h"

#include "engine/core/time.h"

namespace Engine {

void SplineFollower::Describe(Fields& fields) {
    fields("spline", _spline);
    fields("speed", _speed);
    fields("fraction", _fraction);
}

void SplineFollower::SetFraction(float fraction) {
    _fraction = Clamp01(fraction);
    if (IsActiveAndEnabled() && _spline) {
        GetTransform().SetPose(_spline->PositionAt(_fraction),
                               Quat::LookRotation(_spline->DirectionAt(_fraction)));
    }
}

void SplineFollower::Update() {
    if (_spline && _spline->Length() > 0.0f) {
        // Dividing by the length turns a distance into a fraction: speed 2 for 0.5 s on a length
        // of 10 adds 0.1.
        SetFraction(_fraction + _speed * Time::Delta() / _spline->Length());
    }
}

}  // namespace Engine
