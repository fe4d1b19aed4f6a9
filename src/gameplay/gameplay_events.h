#pragma once

#include "engine/core/signal.h"

namespace Game {

class Portal;

/// The moments of a match that several features meet on.
class GameplayEvents {
public:
    /// The key has reached the victim player, or the hunter player has caught enough victims.
    Engine::ReactiveCommand<> LevelPassed;
    /// A portal has taken the player.
    Engine::ReactiveCommand<Portal&> PortalEnter;
    /// The player has got through the exit door.
    Engine::ReactiveCommand<> HiddenRoomEntered;
    Engine::ReactiveCommand<> KeyDropped;
};

}  // namespace Game
