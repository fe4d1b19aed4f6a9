#pragma once

#include "units/core/unit_support_service.h"

namespace Game {

class IUnitAttackService;

/// Shows the hit effect on a victim at every blow.
class VictimEffectService final : public VictimSupportService {
public:
    VictimEffectService(UnitIdService& idService, IUnitAttackService& attackService);
};

}  // namespace Game
