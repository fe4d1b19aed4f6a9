/*
 * Ties the life of a unit to its skin. Creation looks up the skin config and starts a task that
 * loads the views; InstallSkin then hands them to the unit's registry, registers their outlines
 * and ragdolls, and selects the default type. Removal undoes this and returns the views to their
 * pools, whether they were installed or still loading. Outline and ragdoll calls act on the type
 * in `_selectedSkinMap`, which SwitchSkinType keeps in step with the registry.
 */
#include "units/skins/unit_skin_service.h"

#include <stdexcept>

#include "foundation/pools/game_object_pools_service.h"
#include "units/attack/unit_attack_service.h"
#include "units/configs/unit_config.h"
#include "units/configs/unit_config_repository.h"
#include "units/core/unit_service.h"
#include "units/footprints/unit_footprint_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/skins/ragdoll_view.h"
#include "units/skins/unit_skin_config.h"
#include "units/status/unit_freeze_service.h"

namespace Game {
namespace {

constexpr float PUSH_FORCE = 5.0f;  ///< Metres a second that a deadly blow gives the chest.

}  // namespace

UnitSkinService::UnitSkinService(
    IResourcesService& resourcesService, IUnitSkinConfigRepository& skinConfigRepository,
    IUnitConfigRepository& unitConfigRepository, IGameObjectPoolsService& poolsService,
    IVictimService& victimService, IHunterService& hunterService,
    IUnitFootprintService& footprintService, IUnitAnimationService& animationService,
    IUnitHealthService& healthService, IUnitAttackService& attackService,
    IUnitFreezeService& freezeService, ILogService& logService)
    : _resourcesService(resourcesService),
      _skinConfigRepository(skinConfigRepository),
      _unitConfigRepository(unitConfigRepository),
      _poolsService(poolsService),
      _victimService(victimService),
      _hunterService(hunterService),
      _footprintService(footprintService),
      _animationService(animationService),
      _attackService(attackService),
      _freezeService(freezeService),
      _ragdollService(logService),
      _outlineService(healthService) {
    // Victims and hunters live in separate registries, and both need the same handlers. Deaths
    // come from the health service for either kind.
    for (IUnitService* registry :
         std::initializer_list<IUnitService*>{&victimService, &hunterService}) {
        registry->OnUnitCreated.Subscribe(this, &UnitSkinService::UnitCreatedHandler);
        registry->OnUnitPreRemoved.Subscribe(this, &UnitSkinService::UnitPreRemovedHandler);
    }
    healthService.OnUnitDied.Subscribe(this, &UnitSkinService::UnitDiedCallback);
}

bool UnitSkinService::AnySkinSelected(UnitId unitId) const {
    const IUnitService* registry = TryGetUnitService(unitId);
    return registry && registry->AnySkinSelected(unitId);
}

Engine::Transform& UnitSkinService::GetCameraFollow(UnitId unitId) const {
    return GetUnitServiceOrThrow(unitId).GetCameraFollow(unitId);
}

void UnitSkinService::SwitchSkinType(UnitId unitId, SkinType type) {
    // Throws for an unknown unit before the map is written, so no entry is left behind for it.
    // Subscribers are told last, when both the registry and the map hold the new type.
    GetUnitServiceOrThrow(unitId).SwitchSkin(unitId, type);
    _selectedSkinMap[unitId] = type;
    OnUnitSkinChanged(unitId, type);
}

void UnitSkinService::SetScannerActive(UnitId unitId, bool isActive) {
    // Only an animation is started here; no view's scanner is switched directly.
    if (isActive) {
        _animationService.PlayTakeScanner(unitId);
    } else {
        _animationService.PlayHideScanner(unitId);
    }
}

void UnitSkinService::Enable(UnitId unitId) {
    // Null if the selected type has no ragdoll, and then nothing happens. The same holds for Push
    // and Disable.
    if (RagdollPresenter* ragdoll = TryGetRagdoll(unitId)) {
        ragdoll->Enable();
    }
}

void UnitSkinService::Push(UnitId unitId, Vec3 force) {
    if (RagdollPresenter* ragdoll = TryGetRagdoll(unitId)) {
        ragdoll->Push(force);
    }
}

void UnitSkinService::Disable(UnitId unitId) {
    if (RagdollPresenter* ragdoll = TryGetRagdoll(unitId)) {
        ragdoll->Disable();
    }
}

void UnitSkinService::EnableOutline(UnitId unitId) {
    _outlineService.Enable(unitId, GetSelectedType(unitId));
}

void UnitSkinService::DisableOutline(UnitId unitId) {
    _outlineService.Disable(unitId, GetSelectedType(unitId));
}

void UnitSkinService::UnitCreatedHandler(UnitId unitId) {
    const UnitSkinConfig& skinConfig = GetSkinConfig(unitId);
    _footprintService.SetColor(unitId, skinConfig.FootprintColor);
    UnitSkinCreateTask& task =
        _taskMap.try_emplace(unitId, skinConfig, _poolsService, _resourcesService).first->second;
    // `task` must not be used after this call: a run that finishes without suspending has already
    // had InstallSkin erase it.
    task.ExecuteAsync(std::bind_front(&UnitSkinService::InstallSkin, this, unitId));
}

void UnitSkinService::InstallSkin(UnitId unitId,
                                  const std::vector<UnitSkinCreateTask::CreatedView>& views) {
    // Destroys the task that is calling this. With the entry gone, UnitPreRemovedHandler looks for
    // the views in the registry and no longer in the task.
    _taskMap.erase(unitId);
    IUnitService& registry = GetUnitServiceOrThrow(unitId);
    for (const auto& [type, view] : views) {
        // A view that the registry refuses goes straight back to its pool and gets neither outline
        // nor ragdoll.
        if (!registry.TryInstallSkin(unitId, type, *view)) {
            _poolsService.Release(view->GetObject());
            continue;
        }
        _outlineService.Register(unitId, type, *view);
        // Only views that derive from RagdollView can fall; the others are left out of the ragdoll
        // service.
        if (auto* ragdoll = dynamic_cast<RagdollView*>(view.Get())) {
            _ragdollService.Register(unitId, type, *ragdoll);
        }
    }
    // Comes after the loop, when outlines and ragdolls are registered for all the views that were
    // accepted.
    SwitchSkinType(unitId, GetUnitConfig(unitId).DefaultSkin);
}

void UnitSkinService::UnitPreRemovedHandler(UnitId unitId) {
    // The node is empty unless the unit's task is still in the map. Otherwise it owns the task to
    // the end of this block, so the views are released first and the task is then destroyed, which
    // ends its loading.
    if (auto loading = _taskMap.extract(unitId)) {
        loading.mapped().ReleaseViews();
    }
    // Outline and ragdoll let go of the views before these return to their pools, where another
    // unit may take them.
    _outlineService.UnRegister(unitId);
    _ragdollService.UnRegister(unitId);
    _selectedSkinMap.erase(unitId);
    for (const SkinType type : Engine::EnumValues<SkinType>()) {
        // The unit must still be in its registry at this point, or the lookup throws.
        if (SkinView* view = GetUnitServiceOrThrow(unitId).TryUninstallSkin(unitId, type)) {
            _poolsService.Release(view->GetObject());
        }
    }
}

void UnitSkinService::UnitDiedCallback(UnitId unitId) {
    // Without a known hit direction the unit is neither unfrozen nor made to fall.
    if (const std::optional<Vec3> direction = _attackService.TryGetLastHitDirection(unitId)) {
        _freezeService.Unfreeze(unitId);
        Enable(unitId);
        // The ragdoll is enabled first, then pushed: a direction of (0, 0, 1) gives (0, 0, 5).
        Push(unitId, *direction * PUSH_FORCE);
    }
}

IUnitService* UnitSkinService::TryGetUnitService(UnitId unitId) const {
    // Victims are asked first, so an id found in both registries counts as a victim.
    if (_victimService.Contains(unitId)) {
        return &_victimService;
    }
    return _hunterService.Contains(unitId) ? &_hunterService : nullptr;
}

IUnitService& UnitSkinService::GetUnitServiceOrThrow(UnitId unitId) const {
    IUnitService* registry = TryGetUnitService(unitId);
    if (!registry) {
        throw std::runtime_error(Engine::Format("Unit Service for [{0}] not found", unitId));
    }
    return *registry;
}

const UnitConfig& UnitSkinService::GetUnitConfig(UnitId unitId) const {
    const std::string& id = GetUnitServiceOrThrow(unitId).GetConfigId(unitId);
    const UnitConfig* config = _unitConfigRepository.TryGetConfig(id);
    if (!config) {
        throw std::runtime_error("Config with id [" + id + "] not found");
    }
    return *config;
}

const UnitSkinConfig& UnitSkinService::GetSkinConfig(UnitId unitId) const {
    // The path runs from the unit to its config id, then to the unit config, its SkinId and the
    // skin config. A gap at any step throws.
    const std::string& id = GetUnitConfig(unitId).SkinId;
    const UnitSkinConfig* config = _skinConfigRepository.TryGet(id);
    if (!config) {
        throw std::runtime_error("Skin config with id [" + id + "] not found");
    }
    return *config;
}

SkinType UnitSkinService::GetSelectedType(UnitId unitId) const {
    const auto found = _selectedSkinMap.find(unitId);
    // None until the first SwitchSkinType, which for a new unit is normally the one at the end of
    // InstallSkin.
    return found != _selectedSkinMap.end() ? found->second : SkinType::None;
}

RagdollPresenter* UnitSkinService::TryGetRagdoll(UnitId unitId) {
    return _ragdollService.TryGetPresenter(unitId, GetSelectedType(unitId));
}

}  // namespace Game
