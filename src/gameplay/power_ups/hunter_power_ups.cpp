/*
 * Three effects that plug into PowerUp through Apply and Revert: outlines on victims, a ranged
 * attack, and freezing the other side. Each hands the work to unit services and keeps just what it
 * needs to undo it. Every Construct here runs the base's first, which fills the services behind
 * IsPlayer, Victims and Hunters.
 */
#include "gameplay/power_ups/hunter_power_ups.h"

#include <utility>

#include "flow/audio/audio_type.h"
#include "foundation/pools/game_object_pools_service.h"
#include "foundation/scene_pool/pool_effect.h"
#include "units/attack/unit_attack_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_freeze_service.h"

namespace Game {

void XRayPowerUp::Construct(Injected<Services> services, IUnitHealthService& healthService,
                            IUnitOutlineService& outlineService) {
    PowerUp::Construct(services);
    _healthService = &healthService;
    _outlineService = &outlineService;
}

void XRayPowerUp::Apply(UnitId unitId) {
    // Remembered for Revert, which may run when the picker can no longer be recognised as the
    // player. For any other picker nothing is outlined.
    _isShowing = IsPlayer(unitId);
    if (!_isShowing) {
        return;
    }
    for (const UnitId victim : Victims().Units()) {
        if (_healthService->IsAlive(victim)) {
            _outlineService->EnableOutline(victim);
        }
    }
}

void XRayPowerUp::Revert(UnitId) {
    if (!std::exchange(_isShowing, false)) {
        return;
    }
    // Goes through all listed victims without asking who is alive, or one that died while outlined
    // would keep its outline.
    for (const UnitId victim : Victims().Units()) {
        _outlineService->DisableOutline(victim);
    }
}

void RangeAttackPowerUp::Construct(Injected<Services> services, IUnitAttackService& attackService) {
    PowerUp::Construct(services);
    _attackService = &attackService;
}

void RangeAttackPowerUp::Apply(UnitId unitId) {
    if (IsPlayerHunter(unitId)) {
        _attackService->SwitchToRangeAttack(unitId);
    }
}

void RangeAttackPowerUp::Revert(UnitId unitId) {
    // Asked again rather than remembered: if the unit is no longer the player or no longer a
    // listed hunter, there is no one to switch back.
    if (IsPlayerHunter(unitId)) {
        _attackService->SwitchToMeleeAttack(unitId);
    }
}

bool RangeAttackPowerUp::IsPlayerHunter(UnitId unitId) const {
    return IsPlayer(unitId) && Hunters().Contains(unitId);
}

void FreezingPowerUp::Describe(Engine::Fields& fields) {
    PowerUp::Describe(fields);
    fields.Required("poolConfig", _poolConfig);
    fields.Required("showEffectConfig", _showEffectConfig);
}

void FreezingPowerUp::Construct(Injected<Services> services,
                                Injected<FreezingServices> freezingServices) {
    PowerUp::Construct(services);
    _freezing.emplace(freezingServices);
}

void FreezingPowerUp::Apply(UnitId unitId) {
    Play(AudioType::FrozenSpells);
    // From here a death thaws its unit at once through the same Unfreeze that Revert uses.
    _freezing->health.OnUnitDied.Subscribe(this, &FreezingPowerUp::Unfreeze);
    const auto& targets = Hunters().Contains(unitId) ? Victims().Units() : Hunters().Units();
    for (const UnitId target : targets) {
        if (_freezing->health.IsAlive(target)) {
            Freeze(target);
        }
    }
}

void FreezingPowerUp::Revert(UnitId) {
    Play(AudioType::FrozenSpellOuts);
    // Unfreeze removes the entry it is given, so the loop takes the first one until none is left.
    // Iterating over the map would continue from an erased element.
    while (!_effects.empty()) {
        Unfreeze(_effects.begin()->first);
    }
    _freezing->health.OnUnitDied.Unsubscribe(this);
}

void FreezingPowerUp::Freeze(UnitId unitId) {
    // The entry holds the effects to give back and also marks the unit as frozen by this booster.
    auto& effects = _effects[unitId];
    effects = {_freezing->pools.Get<PoolEffect>(*_poolConfig).GetObject(),
               _freezing->pools.Get<PoolEffect>(*_showEffectConfig).GetObject()};
    _freezing->freeze.Freeze(unitId);
    for (const auto& effect : effects) {
        // The effects are placed once at the unit's position and aren't attached to it.
        effect->GetTransform().SetPose(_freezing->navigation.GetPosition(unitId), Quat::Identity);
    }
}

void FreezingPowerUp::Unfreeze(UnitId unitId) {
    // Deaths of units that this booster never froze arrive here too; they have no entry and are
    // ignored. Taking the entry out first also makes a second call for the same unit do nothing.
    const auto frozen = _effects.extract(unitId);
    if (!frozen) {
        return;
    }
    for (const auto& effect : frozen.mapped()) {
        // The handle is empty if the effect's object is already gone.
        if (effect) {
            _freezing->pools.Release(*effect);
        }
    }
    _freezing->freeze.Unfreeze(unitId);
}

}  // namespace Game
