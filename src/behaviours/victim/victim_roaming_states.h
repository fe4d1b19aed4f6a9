// What an AI victim does while it has neither work nor a hunter on its mind.
#pragma once

#include <vector>

#include "behaviours/common/standing_states.h"
#include "engine/core/task.h"
#include "foundation/utilities/ranges.h"
#include "units/sight/field_of_view_service.h"

namespace Game {

class IUnitFieldOfViewService;
class IUnitFootprintService;
class IUnitRotationService;

struct AIIdleVictimStateInfo final : VictimStateInfo {};

// Takes its behaviour from UnitIdleState and supplies only the info type.
class AIIdleVictimState final : public UnitIdleState<AIIdleVictimStateInfo> {
public:
    using StandingState::StandingState;
};

struct AIVictimWanderingStateInfo final : VictimStateInfo {
    // A fresh value is drawn whenever a destination is set, so the gaps differ from one leg to the
    // next.
    FloatRange ChangeDirectionTimeRange;  ///< The least seconds between two destinations.

    void Describe(Engine::Fields& fields) override {
        fields("changeDirectionTimeRange", ChangeDirectionTimeRange);
    }
};

/// Runs wherever its sensor finds room ahead.
class AIVictimWanderingState final : public VictimState<AIVictimWanderingStateInfo> {
public:
    AIVictimWanderingState(UnitId unitId, const AIVictimWanderingStateInfo& info,
                           IVictimService& unitService, IUnitNavigationService& navigationService,
                           IUnitFootprintService& footprintService,
                           IUnitRotationService& rotationService,
                           IUnitAnimationService& animationService,
                           IUnitFieldOfViewService& fieldOfViewService)
        : UnitStateOf(unitId, info, unitService),
          _navigationService(navigationService),
          _footprintService(footprintService),
          _rotationService(rotationService),
          _animationService(animationService),
          _fieldOfViewService(fieldOfViewService) {}

    // There is no matching Exit, so this state leaves the last destination in place. The state
    // that follows must stop or redirect the unit itself.
    void Enter(IState* from) override;
    void Update(float deltaTime) override;

private:
    // Enter passes zero and Update the frame's time. The countdown can fall below zero while the
    // unit is still under way; the next draw replaces it, so the overrun is not carried over.
    void TryChangeMoveDirection(float deltaTime);
    // Casts once ahead and at most once more behind, and moves nothing itself. The caller uses
    // only the target position of the result.
    SensorResult GetSensorResult(Vec3 forward) const;

    IUnitNavigationService& _navigationService;
    IUnitFootprintService& _footprintService;
    IUnitRotationService& _rotationService;
    IUnitAnimationService& _animationService;
    IUnitFieldOfViewService& _fieldOfViewService;
    // Handed to both casts, ahead and behind.
    RandomDirectionFilter _directionFilter;
    float _changeDirectionTime = 0.0f;  ///< Seconds left.
};

// RotationSpeed governs only the turn to the random heading. The cast values feed only the ray
// test at the start, and the other turns run on constants.
struct AIVictimLookAroundStateInfo final : VictimStateInfo {
    float RotationSpeed = 180.0f;  ///< Degrees a second.
    float CastDistance = 10.0f;
    int CastCount = 3;  ///< Rays that feel for a way out, all round.

    void Describe(Engine::Fields& fields) override {
        fields("rotationSpeed", RotationSpeed);
        fields("castDistance", CastDistance);
        fields("castCount", CastCount);
    }
};

/// Stops, turns to a random heading, and peers to one side and back.
class AIVictimLookAroundState final : public VictimState<AIVictimLookAroundStateInfo> {
public:
    AIVictimLookAroundState(UnitId unitId, const AIVictimLookAroundStateInfo& info,
                            IVictimService& unitService, IFieldOfViewService& rayService,
                            IUnitAnimationService& animationService,
                            IUnitNavigationService& navigationService,
                            IUnitRotationService& rotationService)
        : UnitStateOf(unitId, info, unitService),
          _rayService(rayService),
          _animationService(animationService),
          _navigationService(navigationService),
          _rotationService(rotationService) {}

    // The pause between reaching the random heading and the first sweep.
    static constexpr int DELAY_BETWEEN_ROTATIONS = 400;  ///< Milliseconds.
    // Used twice, and the two uses must agree: the caller adds it to the current time to get the
    // deadline, and the turn divides the time left by it. With 0.25 s left, progress is 0.75.
    static constexpr float ROTATION_DURATION = 1.0f;     ///< Seconds.

    void Enter(IState* from) override;
    void Exit(IState* to) override;

private:
    // Casts from where the unit stands, with its current yaw as the angle.
    std::vector<Vec3> GetDirections() const;
    // Runs the whole sequence in order. It and the coroutines below reach members through this
    // object, so none of them may resume after the state is destroyed.
    Engine::Task RotateAsync(Engine::CancellationToken token);
    Engine::Task RotateAsync(Quat from, Quat to, float endTime, Engine::CancellationToken token);
    // Goes by speed and not by a deadline, so a heading farther away takes longer to reach. It
    // reads the rotation anew on each frame.
    Engine::Task RotateToTargetAsync(Engine::CancellationToken token);
    Engine::Task RotateWithMultiplierAsync(Engine::CancellationToken token);

    IFieldOfViewService& _rayService;
    IUnitAnimationService& _animationService;
    IUnitNavigationService& _navigationService;
    IUnitRotationService& _rotationService;
    // Restarted on each entry and cancelled on exit, so one source serves repeated visits to the
    // state.
    Engine::CancellationSource _rotateTokenSource;
};

}  // namespace Game
