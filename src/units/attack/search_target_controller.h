#pragma once

#include <vector>

#include "units/core/unit_id.h"

namespace Game {

class IHunterPresenter;
class IUnitHealthService;
class IUnitInvisibleService;
class IUnitNavigationService;
class IVictimService;

struct AttackGetClosestTargetRequest {
    const IHunterPresenter& Hunter;
    float RangeMultiplier = 1.0f;  ///< Scales the square of the reach.
    /// Keeps one victim: a later one wins if it is no farther and no wider off the facing.
    bool OnlyNearest = false;
};

/// Finds the living, visible victims within a hunter's reach. Height is ignored.
class SearchTargetController {
public:
    SearchTargetController(IVictimService& victimService, IUnitNavigationService& navigationService,
                           IUnitHealthService& healthService,
                           IUnitInvisibleService& invisibleService);

    /// In the order of the victims' creation.
    std::vector<UnitId> TryGetTarget(const AttackGetClosestTargetRequest& request) const;

private:
    IVictimService& _victimService;
    IUnitNavigationService& _navigationService;
    IUnitHealthService& _healthService;
    IUnitInvisibleService& _invisibleService;
};

}  // namespace Game
