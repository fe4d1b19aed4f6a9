/*
 * Carries one swing from its start to its blow. `Execute` waits out the delay, adds the victims
 * now in reach to those given at the start, and reports them all in a single callback, after which
 * it touches no member.
 */
#include "units/attack/attack_controller.h"

#include <algorithm>

#include "units/movement/unit_navigation_service.h"
#include "units/presenters/unit_contracts.h"

namespace Game {

AttackController::AttackController(IHunterPresenter& hunter, std::vector<UnitId> targets,
                                   IUnitNavigationService& navigationService,
                                   const SearchTargetController& targetController,
                                   Callback callback)
    : _hunter(hunter),
      _targets(std::move(targets)),
      _navigationService(navigationService),
      _targetController(targetController),
      _callback(std::move(callback)) {}

Engine::Task AttackController::Execute(int delayToHit) {
    co_await Engine::DelayMilliseconds(delayToHit);
    // The hunter may have gone during the wait; the swing then ends without a callback.
    if (!_hunter) {
        co_return;
    }
    for (const UnitId targetId : _targetController.TryGetTarget({*_hunter})) {
        // Keeps a victim from being hit twice: 1 and 2 at the start with 2 and 3 now give 1, 2, 3.
        if (std::ranges::find(_targets, targetId) == _targets.end()) {
            _targets.push_back(targetId);
        }
    }

    std::vector<HitResponse> hits;
    for (const UnitId targetId : _targets) {
        const Vec3 offset = _navigationService.GetPosition(targetId) - _hunter->GetPosition();
        hits.push_back({targetId, offset.Normalized()});
    }
    const Callback callback = std::move(_callback);  // It destroys this controller.
    callback(_hunter->Id(), hits);
}

}  // namespace Game
