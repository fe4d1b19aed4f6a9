#pragma once

#include "units/core/unit_id.h"

namespace Game {

/// One blow on one victim.
struct AttackResponse {
    UnitId AttackerId;
    UnitId TargetId;
    int Damage = 0;
};

}  // namespace Game
