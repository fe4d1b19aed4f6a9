/*
 * Answers what a unit can see, from its presenter's position, facing and view settings. The target
 * search narrows distance and angle as it goes and casts a ray just for candidates that pass both.
 * Each answer is kept for the current step, so a repeated question costs no further ray. The
 * sensor, corner and angle queries go straight to the presenter.
 */
#include "units/sight/unit_field_of_view_service.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "units/movement/unit_navigation_service.h"
#include "units/presenters/unit_contracts.h"
#include "units/views/unit_view.h"

namespace Game {

UnitFieldOfViewService::UnitFieldOfViewService(UnitIdService& idService,
                                               IUnitNavigationService& navigationService)
    : UnitSupportService(idService), _navigationService(navigationService) {}

std::optional<UnitId> UnitFieldOfViewService::TryGetClosestTarget(
    UnitId unitId, const std::vector<UnitId>& targets) const {
    const IUnitPresenter& unit = GetUnitOrThrow(unitId);
    // The height is replaced, not added to, here and for each target, so sight is tested on one
    // level plane.
    const Vec3 eye = unit.GetPosition().WithY(IUnitPresenter::UNIT_CAST_OFFSET);
    const Vec3 forward = unit.GetRotation() * Vec3::Forward;
    const float viewDistance = unit.GetFOVDistance();

    std::optional<UnitId> best;
    float bestDistanceSqr = viewDistance * viewDistance;
    float bestAngle = unit.GetFOVHalfAngle();
    for (const UnitId targetId : targets) {
        const Vec3 offset = _navigationService.GetPosition(targetId).WithY(eye.y) - eye;
        const float distanceSqr = offset.LengthSquared();
        const float angle = Engine::Angle(forward, offset.Normalized());
        // Both limits shrink with each target seen. With a view distance of 10 and a half angle of
        // 45, a target seen at 6 and 20 degrees leaves 36 and 20; one at 5 but 25 degrees is then
        // skipped, although nearer. Equal values pass.
        if (distanceSqr > bestDistanceSqr || angle > bestAngle) {
            continue;
        }
        if (IsInPlainSight(unitId, unit, targetId, eye, offset, viewDistance)) {
            best = targetId;
            bestDistanceSqr = distanceSqr;
            bestAngle = angle;
        }
    }
    return best;
}

bool UnitFieldOfViewService::IsInPlainSight(UnitId unitId, const IUnitPresenter& unit,
                                            UnitId targetId, Vec3 eye, Vec3 offset,
                                            float distance) const {
    const std::pair step{Engine::Time::FrameCount(), Engine::Use<Engine::Clock>().game};
    // A new frame or a new game time is enough to empty the store.
    if (step != _lookedAt) {
        _lookedAt = step;
        _looks.clear();
    }
    for (const Look& look : _looks) {
        if (look.unitId == unitId && look.targetId == targetId && look.eye == eye &&
            look.offset == offset) {
            return look.isSeen;
        }
    }
    const auto hit = Engine::Physics::Raycast({eye, offset}, distance, unit.GetFOVCastLayer());
    // No hit, a hit without a UnitView and another unit's view all count as unseen, so whatever
    // the ray meets first hides the target.
    const UnitView* seen = hit ? hit->GetTransform().GetComponent<UnitView>() : nullptr;
    const bool isSeen = seen && seen->Id() == targetId;
    _looks.push_back({unitId, targetId, eye, offset, isSeen});
    return isSeen;
}

SensorResult UnitFieldOfViewService::SensorCast(UnitId unitId, Vec3 direction,
                                                const IDirectionFilter& filter) const {
    return GetUnitOrThrow(unitId).SensorCast(direction, filter);
}

bool UnitFieldOfViewService::IsCornered(UnitId unitId, Vec3 direction,
                                        const IDirectionFilter& filter) const {
    return GetUnitOrThrow(unitId).IsCornered(direction, filter);
}

bool UnitFieldOfViewService::InViewAngle(UnitId unitId, Vec3 targetPosition) const {
    return GetUnitOrThrow(unitId).InViewAngle(targetPosition);
}

}  // namespace Game
