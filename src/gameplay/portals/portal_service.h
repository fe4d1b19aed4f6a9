#pragma once

#include "engine/core/signal.h"
#include "units/core/unit_id.h"

namespace Game {

/// Carries the player through portals. They are open to every new player's unit.
class IPortalService {
public:
    virtual ~IPortalService() = default;

    virtual bool IsEnabled() const = 0;
    virtual bool IsTransitioning() const = 0;
    /// Opens the portals again, when play goes on.
    virtual void Enable() = 0;
    /// Shuts them at the end of play. A transit under way gives the player's camera and hands back
    /// at once, and leaves the unit's behaviour off.
    virtual void Disable() = 0;

    Engine::Signal<UnitId> OnUnitEnteredOnPortal;
    /// However the transit has ended.
    Engine::Signal<UnitId> OnUnitExitedFromPortal;
};

}  // namespace Game
