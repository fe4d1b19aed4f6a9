#pragma once

#include "engine/physics/collider.h"
#include "units/player/player_service.h"
#include "units/views/unit_view.h"

namespace Game {

/// The collider is on or under the player's unit.
inline bool BelongsToPlayer(const Engine::Collider& collider, const IPlayerService& playerService) {
    const UnitView* unit = collider.GetComponentInParent<UnitView>();
    return unit && playerService.HasPlayer() && unit->Id() == playerService.PlayerId();
}

}  // namespace Game
