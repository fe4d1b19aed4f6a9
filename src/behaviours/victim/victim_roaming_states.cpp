/*
 * Moves an AI victim about without a goal, or has it stop and look around. Wandering is driven by
 * Update: a countdown and arrival together gate each new destination, which comes from a sensor
 * cast along or against the current facing. Looking around is a chain of coroutines started in
 * Enter, which turn the unit frame by frame and share one token that Exit cancels.
 */
#include "behaviours/victim/victim_roaming_states.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "units/footprints/unit_footprint_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/sight/unit_field_of_view_service.h"

namespace Game {

namespace {

/// How often a victim that faces a dead end does not turn back.
constexpr float PressOnChance = 0.2f;

// Added to the current Euler angles, so a victim with a yaw of 30 degrees turns to -15.
constexpr Vec3 FirstRotationOffset{0.0f, -45.0f, 0.0f};
// An absolute yaw in degrees, not an offset: the target rotation is built from it alone, whatever
// way the unit faces.
constexpr FloatRange HeadingRange{-145.0f, 145.0f};
constexpr IntRange SweepFrames{60, 120};
constexpr FloatRange SweepSpeed{50.0f, 90.0f};  ///< Degrees a second.

}  // namespace

void AIVictimWanderingState::Enter(IState*) {
    _changeDirectionTime = 0.0f;
    // The timer has just been zeroed, so a unit that counts as arrived gets its destination here
    // instead of waiting for the first update.
    TryChangeMoveDirection(0.0f);
    _animationService.PlayRun(_unitId, true);
}

void AIVictimWanderingState::Update(float deltaTime) {
    _footprintService.TryPlaceFootprint(_unitId);
    TryChangeMoveDirection(deltaTime);
}

void AIVictimWanderingState::TryChangeMoveDirection(float deltaTime) {
    _changeDirectionTime -= deltaTime;
    // Both conditions must be met. If 1.5 s was drawn and the run takes 2 s, the next destination
    // comes at 2 s; if the run takes 1 s, it comes at 1.5 s.
    if (_changeDirectionTime > 0.0f || !_navigationService.IsArrived(_unitId)) {
        return;
    }
    const Vec3 forward = _rotationService.GetRotation(_unitId) * Vec3::Forward;
    _navigationService.MoveTo(_unitId, GetSensorResult(forward).TargetPosition);
    _changeDirectionTime = _info.ChangeDirectionTimeRange.Random();
}

SensorResult AIVictimWanderingState::GetSensorResult(Vec3 forward) const {
    const SensorResult ahead = _fieldOfViewService.SensorCast(_unitId, forward, _directionFilter);
    // The chance is drawn only if the cast ahead allows looking around. A draw of 0.1 is below 0.2
    // and keeps the result ahead; a draw of 0.7 casts backwards instead.
    if (ahead.CanLookAround && Engine::Random::Value() >= PressOnChance) {
        return _fieldOfViewService.SensorCast(_unitId, -forward, _directionFilter);
    }
    return ahead;
}

void AIVictimLookAroundState::Enter(IState*) {
    _navigationService.StopMove(_unitId);
    _animationService.PlayIdle(_unitId);
    _animationService.PlayLookAround(_unitId);
    // The task is not awaited, so Enter returns while the turning carries on over later frames.
    RotateAsync(_rotateTokenSource.Restart());
}

void AIVictimLookAroundState::Exit(IState*) {
    // Without this, the coroutine could keep setting the rotation while the next state steers the
    // unit.
    _rotateTokenSource.Cancel();
}

std::vector<Vec3> AIVictimLookAroundState::GetDirections() const {
    return _rayService.GetDirectionsInAngle(
        {.Source = _navigationService.GetPosition(_unitId),
         .Angle = _rotationService.GetRotation(_unitId).EulerAngles().y,
         .Distance = _info.CastDistance,
         .CastCount = _info.CastCount});
}

Engine::Task AIVictimLookAroundState::RotateAsync(Engine::CancellationToken token) {
    // Only whether the list is empty matters. The extra turn is made when the rays yield no
    // direction, and the random heading follows in either case.
    if (GetDirections().empty()) {
        const Quat from = _rotationService.GetRotation(_unitId);
        const Quat to = Quat::Euler(from.EulerAngles() + FirstRotationOffset);
        co_await RotateAsync(from, to, Engine::Time::Now() + ROTATION_DURATION, token);
    }
    co_await RotateToTargetAsync(token);
    co_await Engine::DelayMilliseconds(DELAY_BETWEEN_ROTATIONS, token);
    co_await RotateWithMultiplierAsync(token);
}

Engine::Task AIVictimLookAroundState::RotateAsync(Quat from, Quat to, float endTime,
                                                  Engine::CancellationToken token) {
    while (endTime > Engine::Time::Now()) {
        const float progress = 1.0f - (endTime - Engine::Time::Now()) / ROTATION_DURATION;
        _rotationService.SetRotation(_unitId, Engine::Slerp(from, to, progress));
        co_await Engine::NextFrame(token);
    }
}

Engine::Task AIVictimLookAroundState::RotateToTargetAsync(Engine::CancellationToken token) {
    const Quat target = Quat::Euler(0.0f, HeadingRange.Random(), 0.0f);
    bool canRotate = true;
    while (canRotate && !token.IsCancelled()) {
        const Quat rotation = _rotationService.GetRotation(_unitId);
        const float step = _info.RotationSpeed * Engine::Time::Delta();
        // Measured before the step is taken. At 180 degrees a second and a frame of 1/60 s the
        // step is 3 degrees; with 2 degrees left this turns false, and the call below lands on the
        // target.
        canRotate = Engine::Angle(rotation, target) > step;
        _rotationService.SetRotation(_unitId, Engine::RotateTowards(rotation, target, step));
        co_await Engine::NextFrame(token);
    }
}

Engine::Task AIVictimLookAroundState::RotateWithMultiplierAsync(Engine::CancellationToken token) {
    for (const float side : {1.0f, -1.0f}) {
        for (int frame = 0; frame < SweepFrames.Random(); ++frame) {
            // Scaled by the frame time, so 60 degrees a second gives 1 degree in a frame of 1/60
            // s. The second pass of the outer loop flips the sign and swings the unit the other
            // way.
            const float angle = side * SweepSpeed.Random() * Engine::Time::Delta();
            _rotationService.SetRotation(
                _unitId, _rotationService.GetRotation(_unitId) * Quat::Euler(0.0f, angle, 0.0f));
            co_await Engine::NextFrame(token);
        }
    }
}

}  // namespace Game
