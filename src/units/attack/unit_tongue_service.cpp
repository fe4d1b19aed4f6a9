/*
 * Turns tongues at every fixed update. Each hunter outside melee mode gets a fresh search for a
 * single victim; its tongue follows that victim's position, or turns back when there is none. No
 * target is remembered from one update to the next.
 */
#include "units/attack/unit_tongue_service.h"

#include "foundation/ticks/updater.h"
#include "units/movement/unit_navigation_service.h"
#include "units/presenters/unit_contracts.h"

namespace Game {
namespace {

// Applied to the squared range, so the reach itself grows by about 16 percent, the square root of
// 1.35.
constexpr float TONGUE_RANGE_MULTIPLIER = 1.35f;

}  // namespace

UnitTongueService::UnitTongueService(UnitIdService& idService, IFixedUpdater& updater,
                                     IVictimService& victimService,
                                     IUnitNavigationService& navigationService,
                                     IUnitHealthService& healthService,
                                     IUnitInvisibleService& invisibleService)
    : HunterSupportService(idService),
      _navigationService(navigationService),
      _searchTargetController(victimService, navigationService, healthService, invisibleService) {
    updater.OnFixedUpdate.Subscribe(this, &UnitTongueService::Update);
}

void UnitTongueService::Update() {
    for (const UnitId hunterId : SupportedUnits()) {
        IHunterPresenter& hunter = GetSupportedUnit(hunterId);
        // The tongue of a melee hunter is left as it is, not turned back.
        if (hunter.IsMelee()) {
            continue;
        }
        const std::vector<UnitId> targets = _searchTargetController.TryGetTarget(
            {.Hunter = hunter, .RangeMultiplier = TONGUE_RANGE_MULTIPLIER, .OnlyNearest = true});
        if (targets.empty()) {
            hunter.RotateTongueBack();
        } else {
            // `OnlyNearest` leaves at most one id in the list, so the front is the whole result.
            hunter.RotateTongueTo(_navigationService.GetPosition(targets.front()));
        }
    }
}

}  // namespace Game
