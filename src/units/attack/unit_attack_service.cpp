/*
 * Runs the attacks of hunters. `Update` offers each active hunter a swing through `TryAttack`; an
 * `AttackController` times the blow and reports to `HitCompleteHandler`, which deals the damage
 * and sets the time of the next swing. `StopAttack` ends an attack at any point between. Signals
 * go out in the middle of these steps and their listeners may change `_attacks`, so pointers into
 * it must not be used after a signal.
 */
#include "units/attack/unit_attack_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "foundation/ticks/updater.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/presenters/unit_contracts.h"
#include "units/status/unit_invisible_service.h"

namespace Game {
namespace {

constexpr std::string_view ATTACK_EVENT = "Attack";
constexpr Engine::AnimatorId ATTACK_SPEED_PARAM = "AttackSpeed";
// Also stands in for the melee delay when `GetHitDelay` has no animation speed to work with.
constexpr int RANGE_HIT_DELAY = 330;  ///< Milliseconds.

}  // namespace

UnitAttackService::UnitAttackService(UnitIdService& idService, IUpdater& updater,
                                     IVictimService& victimService,
                                     IUnitNavigationService& navigationService,
                                     IUnitHealthService& healthService,
                                     IUnitInvisibleService& invisibleService,
                                     IUnitAnimationService& animationService)
    : HunterSupportService(idService),
      _navigationService(navigationService),
      _healthService(healthService),
      _invisibleService(invisibleService),
      _animationService(animationService),
      _searchTargetController(victimService, navigationService, healthService, invisibleService) {
    updater.OnUpdate.Subscribe(this, &UnitAttackService::Update);
    victimService.OnUnitPreRemoved.Subscribe(this, &UnitAttackService::VictimPreRemovedHandler);
}

void UnitAttackService::ActivateAttack(UnitId unitId) {
    ThrowIfUnitNotSupported(unitId);
    if (FindAttack(unitId)) {
        throw std::invalid_argument(Engine::Format("Unit [{0}] is attacking already", unitId));
    }
    // The melee delay is measured once, here, and holds until the attack is activated anew.
    _attacks.push_back({.hunterId = unitId, .hitDelay = GetHitDelay(unitId)});
}

void UnitAttackService::DeactivateAttack(UnitId unitId) {
    // Without an active attack this changes nothing and sends no signal.
    StopAttack(GetSupportedUnit(unitId));
}

void UnitAttackService::SwitchToRangeAttack(UnitId unitId) {
    GetSupportedUnit(unitId).SwitchToRangeAttack();
}

void UnitAttackService::SwitchToMeleeAttack(UnitId unitId) {
    GetSupportedUnit(unitId).SwitchToMeleeAttack();
}

std::optional<Vec3> UnitAttackService::TryGetLastHitDirection(UnitId unitId) const {
    const auto found = _hitDirectionMap.find(unitId);
    return found != _hitDirectionMap.end() ? std::optional(found->second) : std::nullopt;
}

void UnitAttackService::UnitAddedCallback(IHunterPresenter& unit) {
    unit.SwitchToMeleeAttack();
}

void UnitAttackService::UnitRemovedCallback(IHunterPresenter& unit) {
    // Stopped while the hunter can still be reached, so that a swing in flight is cancelled with
    // its signal.
    StopAttack(unit);
    unit.SwitchToMeleeAttack();
}

void UnitAttackService::VictimPreRemovedHandler(UnitId victimId) {
    // From here on `TryGetLastHitDirection` returns nothing for this victim.
    _hitDirectionMap.erase(victimId);
    for (AttackRuntimeData& attack : _attacks) {
        if (attack.swing) {
            // A swing remembers the victims from its start and asks for their positions when the
            // blow lands, so one that leaves must be taken out first.
            attack.swing->DropTarget(victimId);
        }
    }
}

void UnitAttackService::Update() {
    // Listeners may start and stop attacks meanwhile.
    std::vector<UnitId> hunters;
    // The ids are copied because a change to `_attacks` would invalidate the loop. `TryAttack`
    // looks each one up again and skips those whose attack has ended.
    for (const AttackRuntimeData& attack : _attacks) {
        hunters.push_back(attack.hunterId);
    }
    for (const UnitId hunterId : hunters) {
        TryAttack(hunterId);
    }
}

void UnitAttackService::TryAttack(UnitId hunterId) {
    AttackRuntimeData* attack = FindAttack(hunterId);
    // A hunter has one swing at a time, and the next waits until `nextAttackTime`. Its lowest
    // possible default lets the first swing start at once.
    if (!attack || attack->swing || attack->nextAttackTime > Engine::Time::Now()) {
        return;
    }
    IHunterPresenter& hunter = GetSupportedUnit(hunterId);
    std::vector<UnitId> targets = _searchTargetController.TryGetTarget({hunter});
    // The next attack time is left alone, so the search is repeated at the next update.
    if (targets.empty()) {
        return;
    }

    attack->swing = std::make_unique<AttackController>(
        hunter, std::move(targets), _navigationService, _searchTargetController,
        std::bind_front(&UnitAttackService::HitCompleteHandler, this));
    // The handle tells, after the signal below, whether the swing still exists.
    const Engine::Handle<AttackController> swing = *attack->swing;
    // Read before the signal, because a listener that stops the attack leaves `attack` dangling.
    const int hitDelay = hunter.IsMelee() ? attack->hitDelay : RANGE_HIT_DELAY;
    OnUnitAttackBegan(hunterId);
    // Empty if a listener of `OnUnitAttackBegan` has stopped the attack; nothing is played or
    // timed then.
    if (swing) {
        _navigationService.SetSlowMotion(hunterId, true);
        _animationService.PlayAttack(hunterId);
        swing->Execute(hitDelay);
    }
}

void UnitAttackService::HitCompleteHandler(UnitId attackerId,
                                           const std::vector<HitResponse>& hits) {
    const Engine::Handle<IHunterPresenter> hunter = TryGetUnit(attackerId);
    AttackRuntimeData* attack = FindAttack(attackerId);
    if (!hunter || !attack) {
        return;
    }
    // Cleared before any signal: a listener that stops the attack now finds no swing, so no
    // cancellation is sent on top of the end below.
    attack->swing.reset();
    // The pause counts from the blow, not from the start of the swing. A blow at 10.0 with a value
    // of 1.5 allows the next swing from 11.5.
    attack->nextAttackTime = Engine::Time::Now() + hunter->GetAttackSpeed();

    // A death can end the match, and with it the attack, the hunter and the other targets.
    for (const HitResponse& hit : hits) {
        // Checked anew for each hit, since a victim from the start of the swing may have died or
        // vanished from sight since. One that merely walked out of reach is still hit.
        if (!hunter || _invisibleService.IsInvisible(hit.TargetId) ||
            !_healthService.IsAlive(hit.TargetId)) {
            continue;
        }
        // Stored before the signal and the damage, so that code reacting to either can already
        // read the direction.
        _hitDirectionMap[hit.TargetId] = hit.Direction;
        const AttackResponse response{attackerId, hit.TargetId, hunter->Damage()};
        OnUnitAttacked(response);
        _healthService.TryApplyDamage(response);
    }
    if (hunter) {
        hunter->SetSlowMotion(false);
    }
    // Sent even if the hunter has gone during the hits, so listeners must not count on finding it.
    OnUnitAttackEnded(attackerId);
}

void UnitAttackService::StopAttack(IHunterPresenter& hunter) {
    const UnitId hunterId = hunter.Id();
    const AttackRuntimeData* attack = FindAttack(hunterId);
    // Noted before the erase, which destroys the swing and invalidates `attack`. The signal comes
    // last, when the attack is already gone from the list.
    const bool isSwinging = attack && attack->swing;
    std::erase_if(_attacks,
                  [=](const AttackRuntimeData& data) { return data.hunterId == hunterId; });
    if (isSwinging) {
        hunter.SetSlowMotion(false);
        OnUnitAttackCancelled(hunterId);
    }
}

int UnitAttackService::GetHitDelay(UnitId hunterId) const {
    const float speed = _animationService.GetFloat(hunterId, ATTACK_SPEED_PARAM);
    if (speed <= 0.0f) {  // No skin is shown, so there is no clip to keep time with.
        return RANGE_HIT_DELAY;
    }
    // The event's time in the clip shrinks as the speed grows: 0.5 seconds at speed 2 is 0.25
    // seconds, so 250 milliseconds.
    const float seconds = _animationService.GetEventTime(hunterId, ATTACK_EVENT) / speed;
    return Engine::RoundToInt(seconds * 1000.0f);
}

UnitAttackService::AttackRuntimeData* UnitAttackService::FindAttack(UnitId hunterId) {
    // The pointer returned is into the vector and holds only until an attack is added or removed.
    const auto found = std::ranges::find(_attacks, hunterId, &AttackRuntimeData::hunterId);
    return found != _attacks.end() ? &*found : nullptr;
}

}  // namespace Game
