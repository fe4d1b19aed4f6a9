/*
 * Passes a reaction to the unit's presenter, then tells the listeners; for an unknown unit neither
 * happens.
 */
#include "units/reactions/unit_reaction_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

void UnitReactionService::ShowReaction(UnitId unitId, ReactionType type) {
    if (IUnitPresenter* unit = TryGetUnit(unitId)) {
        unit->ShowReaction(type);
        OnUnitReacted(unitId, type);
    }
}

}  // namespace Game
