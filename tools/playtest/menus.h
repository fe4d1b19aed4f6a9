// The ways through the menus, by taps and drags.
#pragma once

#include "gameplay/game_mode.h"

namespace Playtest {

class Fingers;
class Session;

/// From anywhere to the lobby with nothing over it: accepts consent, plays out a running match,
/// follows tutorials and declines offers.
void GoToLobby(Session& session, Fingers& fingers);

/// From the lobby into the running match. Both indices count from 0.
void StartLevel(Session& session, Fingers& fingers, int chapter, int level, Game::GameMode role);

}  // namespace Playtest
