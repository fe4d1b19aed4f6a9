/*
 * Puts the state and behaviour of a registry into one base and leaves the two role classes to add
 * what their interfaces ask for beyond it. `IUnitService` is inherited virtually on both paths, so
 * a role object has one set of signals, and the overrides in `UnitService` also serve the role's
 * interface.
 */
#pragma once

#include "units/core/unit_factory.h"
#include "units/core/unit_service.h"

namespace Game {

class IUnitConfigRepository;
class IUnitNavigationService;

/// What the registries of the two roles have in common.
class UnitService : public virtual IUnitService {
public:
    // Refers to the live list: `Create` and `Remove` change it, so don't call them while iterating
    // over it.
    const std::vector<UnitId>& Units() const override { return _units; }
    UnitId Create(const std::string& id, Vec3 position, Quat rotation) override;
    bool TryInstallSkin(UnitId unitId, SkinType type, SkinView& skinView) override;
    bool AnySkinSelected(UnitId unitId) const override;
    Engine::Transform& GetCameraFollow(UnitId unitId) const override;
    void SwitchSkin(UnitId unitId, SkinType type) override;
    SkinView* TryUninstallSkin(UnitId unitId, SkinType type) override;
    std::optional<UnitId> TryGetClosest(Vec3 position) const override;
    const std::string& GetConfigId(UnitId unitId) const override;
    Engine::Asset<Engine::Sprite> GetIcon(UnitId unitId) const override;
    void SetLayer(UnitId unitId, Engine::LayerId layer) override;
    void Remove(UnitId unitId) override;

protected:
    // Keeps references to all four, which must outlive the registry.
    UnitService(UnitIdService& idService, IUnitNavigationService& navigationService,
                IUnitFactory& factory, IUnitConfigRepository& configRepository);

    /// Null unless this registry lists the unit.
    IUnitPresenter* TryGetUnit(UnitId unitId) const;

private:
    // Like `TryGetUnit`, but throws where that gives null.
    IUnitPresenter& GetUnit(UnitId unitId) const;

    UnitIdService& _idService;
    IUnitNavigationService& _navigationService;
    IUnitFactory& _factory;
    IUnitConfigRepository& _configRepository;
    // An id enters once the factory has returned and leaves before the unit is disposed of.
    std::vector<UnitId> _units;
};

class HunterService final : public IHunterService, public UnitService {
public:
    // Asking for `HunterFactory`, not `IUnitFactory`, keeps the victims' factory from being passed
    // by mistake.
    HunterService(UnitIdService& idService, IUnitNavigationService& navigationService,
                  HunterFactory& factory, IUnitConfigRepository& configRepository)
        : UnitService(idService, navigationService, factory, configRepository) {}

    // Being listed here is what makes a hunter, so the answer turns false during `Remove`, before
    // the unit is torn down.
    bool IsHunter(UnitId unitId) const override { return Contains(unitId); }
};

class VictimService final : public IVictimService, public UnitService {
public:
    VictimService(UnitIdService& idService, IUnitNavigationService& navigationService,
                  VictimFactory& factory, IUnitConfigRepository& configRepository)
        : UnitService(idService, navigationService, factory, configRepository) {}

    void SetColliderActive(UnitId unitId, bool isActive) override;
};

}  // namespace Game
