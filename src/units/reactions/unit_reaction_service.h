/*
 * Offers the contract for showing a reaction over a unit, with a signal that lets other code
 * follow along.
 */
#pragma once

#include "units/core/unit_support_service.h"
#include "units/reactions/reaction_type.h"

namespace Game {

class IUnitReactionService {
public:
    virtual ~IUnitReactionService() = default;

    /// Does nothing for an unknown unit.
    virtual void ShowReaction(UnitId unitId, ReactionType type) = 0;

    // Fires after the presenter has been told, with the same unit and type.
    Engine::Signal<UnitId, ReactionType> OnUnitReacted;
};

class UnitReactionService final : public IUnitReactionService, public UnitSupportService {
public:
    using UnitSupportService::UnitSupportService;

    void ShowReaction(UnitId unitId, ReactionType type) override;
};

}  // namespace Game
