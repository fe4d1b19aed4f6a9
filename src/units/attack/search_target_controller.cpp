/*
 * Tests each victim against a hunter's flat cone, after dropping the dead and the invisible. The
 * limits come from the hunter's attack info and the request; when only the nearest is wanted, they
 * tighten with each victim accepted. Nothing is stored between calls, so each result reflects the
 * positions of that moment.
 */
#include "units/attack/search_target_controller.h"

#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/presenters/unit_contracts.h"
#include "units/status/unit_invisible_service.h"

namespace Game {

SearchTargetController::SearchTargetController(IVictimService& victimService,
                                               IUnitNavigationService& navigationService,
                                               IUnitHealthService& healthService,
                                               IUnitInvisibleService& invisibleService)
    : _victimService(victimService),
      _navigationService(navigationService),
      _healthService(healthService),
      _invisibleService(invisibleService) {}

std::vector<UnitId> SearchTargetController::TryGetTarget(
    const AttackGetClosestTargetRequest& request) const {
    const AttackInfo& info = request.Hunter.GetAttackInfo();
    const Vec3 source = request.Hunter.GetPosition();
    const Vec3 forward = request.Hunter.GetRotation() * Vec3::Forward;
    // Distances are compared squared, and the multiplier is applied after squaring. A range of 2
    // with a multiplier of 1.35 gives 5.4, a reach of about 2.32 rather than 2.7.
    float maxDistanceSqr = info.AttackRange * info.AttackRange * request.RangeMultiplier;
    // The angle is measured from the facing to one side, so an opening of 90 allows 45 either way.
    // Both limits are inclusive.
    float maxAngle = info.AttackAngle * 0.5f;

    std::vector<UnitId> targets;
    for (const UnitId victimId : _victimService.Units()) {
        if (!_healthService.IsAlive(victimId) || _invisibleService.IsInvisible(victimId)) {
            continue;
        }
        const Vec3 offset = (_navigationService.GetPosition(victimId) - source).WithY(0.0f);
        const float distanceSqr = offset.LengthSquared();
        const float angle = Engine::Angle(forward, offset.Normalized());
        if (distanceSqr > maxDistanceSqr || angle > maxAngle) {
            continue;
        }
        if (request.OnlyNearest) {
            // A later victim must now match or beat this one in both distance and angle. One that
            // is nearer but wider off the facing is passed over.
            targets.clear();
            maxDistanceSqr = distanceSqr;
            maxAngle = angle;
        }
        targets.push_back(victimId);
    }
    return targets;
}

}  // namespace Game
