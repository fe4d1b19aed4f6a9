/*
 * Turns requests and signals about units into calls on their presenters, which do the playing. The
 * constructor subscribes to freezing, attacks and reactions; the public methods serve direct
 * requests. Both paths look the unit up by id on each call and hold no presenter between calls, so
 * an id that finds nothing makes no sound. Only removal insists that the unit is still there.
 */
#include "units/sounds/unit_sound_service.h"

#include "units/attack/unit_attack_service.h"
#include "units/presenters/unit_contracts.h"
#include "units/reactions/unit_reaction_service.h"
#include "units/sounds/unit_sound_config.h"
#include "units/status/unit_freeze_service.h"

namespace Game {

UnitSoundService::UnitSoundService(UnitIdService& idService, IUnitFreezeService& freezeService,
                                   IUnitAttackService& attackService,
                                   IUnitReactionService& reactionService,
                                   IUnitSoundConfigRepository& soundConfigRepository)
    : UnitSupportService(idService),
      _freezeService(freezeService),
      _soundConfigRepository(soundConfigRepository) {
    freezeService.OnUnitFreezeChanged.Subscribe(this, [this](UnitId unitId, bool isFrozen) {
        if (IUnitPresenter* unit = TryGetUnit(unitId)) {
            unit->PlayFrozenSound(isFrozen);
        }
    });
    attackService.OnUnitAttacked.Subscribe(this, &UnitSoundService::UnitAttackedHandler);
    reactionService.OnUnitReacted.Subscribe(this, [this](UnitId unitId, ReactionType type) {
        if (IUnitPresenter* unit = TryGetUnit(unitId)) {
            unit->PlayReactionSound(type);
        }
    });
}

void UnitSoundService::TryPlayLoopSound(UnitId unitId) {
    IUnitPresenter* unit = TryGetUnit(unitId);
    if (!unit) {
        return;
    }
    // The unit's config id is the key to its sound, so units of one config share one entry.
    if (const UnitSoundConfig* config = _soundConfigRepository.TryGet(unit->ConfigId())) {
        unit->PlaySound(config->SoundId);
    }
}

void UnitSoundService::PlayBodyFallSound(UnitId unitId) {
    if (IVictimPresenter* victim = TryGetVictim(unitId)) {
        victim->PlayBodyFallSound();
    }
}

void UnitSoundService::TryPlayBreathSound(UnitId unitId, float ratio) {
    if (IVictimPresenter* victim = TryGetVictim(unitId)) {
        victim->TryPlayBreathSound(ratio);
    }
}

void UnitSoundService::TryPlayStepSound(UnitId unitId, float ratio) {
    if (IUnitPresenter* unit = TryGetUnit(unitId)) {
        unit->TryPlayStepSound(ratio);
    }
}

void UnitSoundService::StopBreathSound(UnitId unitId) {
    if (IVictimPresenter* victim = TryGetVictim(unitId)) {
        victim->StopBreathSound();
    }
}

void UnitSoundService::SetWaterStepSound(UnitId unitId) {
    if (IUnitPresenter* unit = TryGetUnit(unitId)) {
        unit->SetWaterStepSound();
    }
}

void UnitSoundService::SetGroundStepSound(UnitId unitId) {
    if (IUnitPresenter* unit = TryGetUnit(unitId)) {
        unit->SetGroundStepSound();
    }
}

void UnitSoundService::UnitRemovedCallback(UnitId unitId) {
    // The lookup throws on a miss, so this callback must run while the unit can still be found.
    GetUnitOrThrow(unitId).StopSound();
}

void UnitSoundService::UnitAttackedHandler(const AttackResponse& response) {
    // The two halves stand alone: a missing attacker, or one that is not a hunter, does not
    // silence the victim.
    if (auto* hunter = dynamic_cast<IHunterPresenter*>(TryGetUnit(response.AttackerId))) {
        hunter->PlayDealDamageSound();
    }
    if (IVictimPresenter* victim = TryGetVictim(response.TargetId)) {
        // The frozen state is read as the signal arrives, so a victim thawed before then counts as
        // not frozen.
        victim->PlayTakeDamageSound(_freezeService.IsFrozen(response.TargetId));
    }
}

IVictimPresenter* UnitSoundService::TryGetVictim(UnitId unitId) const {
    // A `dynamic_cast` of null gives null, so an unknown unit and one that is not a victim look
    // the same to the caller.
    return dynamic_cast<IVictimPresenter*>(TryGetUnit(unitId));
}

}  // namespace Game
