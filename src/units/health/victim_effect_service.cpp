/*
 * Subscribes to the attacks on construction and shows blood on each victim hit.
 */
#include "units/health/victim_effect_service.h"

#include "units/attack/unit_attack_service.h"
#include "units/presenters/unit_contracts.h"

namespace Game {

VictimEffectService::VictimEffectService(UnitIdService& idService,
                                         IUnitAttackService& attackService)
    : VictimSupportService(idService) {
    attackService.OnUnitAttacked.Subscribe(this, [this](const AttackResponse& response) {
        // Null for a hunter. Health is not asked, so a dead victim bleeds too.
        if (IVictimPresenter* victim = TryGetUnit(response.TargetId)) {
            victim->CreateBloodEffect();
        }
    });
}

}  // namespace Game
