/*
 * Carries out the work of a role's registry: configs come from the repository, presenters from the
 * factory, positions from the navigation service. `_units` holds just the ids created here, while
 * the presenters belong to the id table that both roles share. `GetUnit` therefore checks the list
 * before the table, and a unit of the other role is refused.
 */
#include "units/core/unit_registries.h"

#include <limits>
#include <stdexcept>

#include "units/configs/unit_config_repository.h"
#include "units/core/unit_id_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/presenters/unit_contracts.h"

namespace Game {

UnitService::UnitService(UnitIdService& idService, IUnitNavigationService& navigationService,
                         IUnitFactory& factory, IUnitConfigRepository& configRepository)
    : _idService(idService),
      _navigationService(navigationService),
      _factory(factory),
      _configRepository(configRepository) {}

UnitId UnitService::Create(const std::string& id, Vec3 position, Quat rotation) {
    const UnitConfig* config = _configRepository.TryGetConfig(id);
    if (!config) {
        throw std::runtime_error("Config [" + id + "] not found");
    }
    // The factory has already entered the unit in the id table, so `OnAdded` handlers run before
    // this registry lists it.
    const UnitId unitId = _factory.Create(*config, position, rotation).Id();
    _units.push_back(unitId);
    // Raised after the listing, so handlers can already use the unit through this registry.
    OnUnitCreated(unitId);
    return unitId;
}

void UnitService::Remove(UnitId unitId) {
    if (!Contains(unitId)) {
        return;
    }
    // Handlers run while the unit is listed and whole. It leaves the list before the factory tears
    // it down, so handlers of the id table's `OnRemoved` no longer find it here.
    OnUnitPreRemoved(unitId);
    std::erase(_units, unitId);
    // A handler may have taken the unit out of the table, which leaves nothing to tear down.
    if (IUnitPresenter* unit = _idService.TryGet(unitId)) {
        _factory.Remove(*unit);
    }
}

std::optional<UnitId> UnitService::TryGetClosest(Vec3 position) const {
    std::optional<UnitId> closest;
    float bestDistanceSqr = std::numeric_limits<float>::max();
    for (const UnitId unitId : _units) {
        const float distanceSqr =
            (_navigationService.GetPosition(unitId) - position).LengthSquared();
        // Squares order distances just as well and save the root. The strict comparison keeps the
        // first of two units at distance 3, since 9 < 9 is false. Without units the result stays
        // empty.
        if (distanceSqr < bestDistanceSqr) {
            bestDistanceSqr = distanceSqr;
            closest = unitId;
        }
    }
    return closest;
}

bool UnitService::TryInstallSkin(UnitId unitId, SkinType type, SkinView& skinView) {
    return GetUnit(unitId).TryInstallSkin(type, skinView);
}

bool UnitService::AnySkinSelected(UnitId unitId) const {
    const IUnitPresenter* unit = _idService.TryGet(unitId);
    return unit && unit->AnySkinSelected();
}

Engine::Transform& UnitService::GetCameraFollow(UnitId unitId) const {
    return GetUnit(unitId).GetFollowTarget();
}

void UnitService::SwitchSkin(UnitId unitId, SkinType type) {
    GetUnit(unitId).SwitchSkin(type);
}

SkinView* UnitService::TryUninstallSkin(UnitId unitId, SkinType type) {
    return GetUnit(unitId).TryUninstallSkin(type);
}

const std::string& UnitService::GetConfigId(UnitId unitId) const {
    return GetUnit(unitId).ConfigId();
}

Engine::Asset<Engine::Sprite> UnitService::GetIcon(UnitId unitId) const {
    return GetUnit(unitId).GetIcon();
}

void UnitService::SetLayer(UnitId unitId, Engine::LayerId layer) {
    GetUnit(unitId).SetLayer(layer);
}

IUnitPresenter* UnitService::TryGetUnit(UnitId unitId) const {
    return Contains(unitId) ? _idService.TryGet(unitId) : nullptr;
}

IUnitPresenter& UnitService::GetUnit(UnitId unitId) const {
    IUnitPresenter* unit = TryGetUnit(unitId);
    if (!unit) {
        throw std::invalid_argument(Engine::Format("Unit [{0}] not supported!", unitId));
    }
    return *unit;
}

void VictimService::SetColliderActive(UnitId unitId, bool isActive) {
    // The cast of a null pointer is null, so an unlisted unit and one that is no victim end in the
    // same exception.
    auto* victim = dynamic_cast<IVictimPresenter*>(TryGetUnit(unitId));
    if (!victim) {
        throw std::runtime_error(Engine::Format("Unit [{0}] not found", unitId));
    }
    victim->SetColliderActive(isActive);
}

}  // namespace Game
