/*
 * Declares one service behind three interfaces, for skins, ragdolls and outlines. Unit events
 * drive it through the private handlers, while outside calls come in through the overrides. Both
 * sides meet in two maps keyed by unit: one holds the loading tasks, the other the selected types.
 * Since a ragdoll or outline call names only a unit, the selected type decides which view it
 * reaches.
 */
#pragma once

#include <map>

#include "units/skins/outline_service.h"
#include "units/skins/ragdoll_service.h"
#include "units/skins/skin_services.h"
#include "units/skins/unit_skin_create_task.h"

namespace Game {

class IHunterService;
class IUnitAnimationService;
class IUnitAttackService;
class IUnitConfigRepository;
class IUnitFootprintService;
class IUnitFreezeService;
class IUnitService;
class IUnitSkinConfigRepository;
class IVictimService;
class UnitConfig;

/// Dresses each new unit, lets a dead victim fall, and takes the skin back when the unit leaves. It
/// must exist before the first unit does.
class UnitSkinService final : public IUnitSkinService,
                              public IUnitRagdollService,
                              public IUnitOutlineService,
                              public Engine::Owner {
public:
    UnitSkinService(IResourcesService& resourcesService,
                    IUnitSkinConfigRepository& skinConfigRepository,
                    IUnitConfigRepository& unitConfigRepository,
                    IGameObjectPoolsService& poolsService, IVictimService& victimService,
                    IHunterService& hunterService, IUnitFootprintService& footprintService,
                    IUnitAnimationService& animationService, IUnitHealthService& healthService,
                    IUnitAttackService& attackService, IUnitFreezeService& freezeService,
                    ILogService& logService);

    // False for an unknown unit, whereas GetCameraFollow and SwitchSkinType throw.
    bool AnySkinSelected(UnitId unitId) const override;
    Engine::Transform& GetCameraFollow(UnitId unitId) const override;
    void SwitchSkinType(UnitId unitId, SkinType type) override;
    void SetScannerActive(UnitId unitId, bool isActive) override;

    // These three act on the ragdoll of the selected type and do nothing if there is none.
    void Enable(UnitId unitId) override;
    void Push(UnitId unitId, Vec3 force) override;
    void Disable(UnitId unitId) override;

    void EnableOutline(UnitId unitId) override;
    void DisableOutline(UnitId unitId) override;

private:
    void UnitCreatedHandler(UnitId unitId);
    // The callback of a finished task, which it removes from `_taskMap`.
    void InstallSkin(UnitId unitId, const std::vector<UnitSkinCreateTask::CreatedView>& views);
    void UnitPreRemovedHandler(UnitId unitId);
    void UnitDiedCallback(UnitId unitId);

    // Null if neither registry contains the unit.
    IUnitService* TryGetUnitService(UnitId unitId) const;
    IUnitService& GetUnitServiceOrThrow(UnitId unitId) const;
    const UnitConfig& GetUnitConfig(UnitId unitId) const;
    const UnitSkinConfig& GetSkinConfig(UnitId unitId) const;
    SkinType GetSelectedType(UnitId unitId) const;
    RagdollPresenter* TryGetRagdoll(UnitId unitId);

    // The services are held by reference and must outlive this object.
    IResourcesService& _resourcesService;
    IUnitSkinConfigRepository& _skinConfigRepository;
    IUnitConfigRepository& _unitConfigRepository;
    IGameObjectPoolsService& _poolsService;
    IVictimService& _victimService;
    IHunterService& _hunterService;
    IUnitFootprintService& _footprintService;
    IUnitAnimationService& _animationService;
    IUnitAttackService& _attackService;
    IUnitFreezeService& _freezeService;
    RagdollService _ragdollService;
    // Built from the health service, which is not kept here otherwise.
    OutlineService _outlineService;
    // An entry lasts from a unit's creation until its views are installed or it is removed. After
    // a failed load it stays, without views, until the removal.
    std::map<UnitId, UnitSkinCreateTask> _taskMap;
    // Written only by SwitchSkinType and erased on removal; a missing entry reads as
    // SkinType::None.
    std::map<UnitId, SkinType> _selectedSkinMap;
};

}  // namespace Game
