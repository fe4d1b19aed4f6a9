/*
 * Maps the role being played to its item category and its key reward placement; in both, any mode
 * other than Hunter counts as the victim.
 */
#pragma once

#include "flow/chapters/key_slots.h"
#include "flow/wallet/item_category.h"
#include "gameplay/game_mode.h"

namespace Game {

constexpr ItemCategory ToItemCategory(GameMode role) {
    return role == GameMode::Hunter ? ItemCategory::Hunter : ItemCategory::Victim;
}

constexpr KeyRewardPlacement ToKeyRewardPlacement(GameMode role) {
    return role == GameMode::Hunter ? KeyRewardPlacement::Hunter : KeyRewardPlacement::Victim;
}

}  // namespace Game
