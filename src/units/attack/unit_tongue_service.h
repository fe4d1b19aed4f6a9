#pragma once

#include "units/attack/search_target_controller.h"
#include "units/core/unit_support_service.h"

namespace Game {

class IFixedUpdater;

/// Aims the tongue of each hunter in range mode, a little beyond its reach. It does no damage.
class UnitTongueService final : public HunterSupportService {
public:
    UnitTongueService(UnitIdService& idService, IFixedUpdater& updater,
                      IVictimService& victimService, IUnitNavigationService& navigationService,
                      IUnitHealthService& healthService, IUnitInvisibleService& invisibleService);

private:
    void Update();

    IUnitNavigationService& _navigationService;
    SearchTargetController _searchTargetController;
};

}  // namespace Game
