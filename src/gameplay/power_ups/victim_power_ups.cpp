/*
 * Gives the victim's boosters their effect as pairs of Apply and Revert, where Revert undoes what
 * Apply did to the same unit. Speed and invisibility go through services handed over in Construct,
 * which must come before Apply. The ghost step changes the unit's layer itself and, for the
 * player, also the wall materials, whose old colours it keeps until Revert.
 */
#include "gameplay/power_ups/victim_power_ups.h"

#include "foundation/constants/layer.h"
#include "units/core/unit_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/status/unit_invisible_service.h"

namespace Game {

void SpeedPowerUp::Construct(Injected<Services> services,
                             IUnitNavigationService& navigationService) {
    PowerUp::Construct(services);
    _navigationService = &navigationService;
}

void SpeedPowerUp::Apply(UnitId unitId) {
    _navigationService->ModifySpeed(unitId, SPEED_MULTIPLIER);
}

void SpeedPowerUp::Revert(UnitId unitId) {
    // The unit may be gone by the time the effect ends, and then there is no speed to restore.
    if (HasUnit(unitId)) {
        _navigationService->DivideSpeed(unitId, SPEED_MULTIPLIER);
    }
}

void AstralStepPowerUp::Describe(Engine::Fields& fields) {
    PowerUp::Describe(fields);
    fields("innerWallsMaterials", _innerWallsMaterials);
}

void AstralStepPowerUp::Apply(UnitId unitId) {
    GetUnitService(unitId).SetLayer(unitId, Engine::LayerId::Of("Ghost"));
    // Other units change layer too, but the walls fade for the player alone.
    if (!IsPlayer(unitId)) {
        return;
    }
    for (const auto& material : _innerWallsMaterials) {
        _defaultWallColors.push_back(material->MainColor());
        material->SetMainColor(material->MainColor().WithAlpha(WALL_ALPHA));
    }
}

void AstralStepPowerUp::Revert(UnitId unitId) {
    // Runs over the saved colours, not the materials, so it does nothing for a unit that faded no
    // walls. It comes before the unit check so that the walls recover even if the unit is gone.
    for (std::size_t i = 0; i < _defaultWallColors.size(); ++i) {
        _innerWallsMaterials[i]->SetMainColor(_defaultWallColors[i]);
    }
    _defaultWallColors.clear();
    if (HasUnit(unitId)) {
        GetUnitService(unitId).SetLayer(unitId,
                                        IsPlayer(unitId) ? Layer::Player() : Layer::Enemy());
    }
}

void InvisibilityPowerUp::Construct(Injected<Services> services,
                                    IUnitInvisibleService& invisibleService) {
    PowerUp::Construct(services);
    _invisibleService = &invisibleService;
}

void InvisibilityPowerUp::Apply(UnitId unitId) {
    // The booster itself is the key of the source, so Revert must pass the same pair.
    _invisibleService->AddInvisibleSource(this, unitId);
}

void InvisibilityPowerUp::Revert(UnitId unitId) {
    _invisibleService->RemoveInvisibleSource(this, unitId);
}

}  // namespace Game
