/*
 * Starts the match proper: it counts the game, reports its start, puts up the HUD and then
 * switches on input, portals, rules and arrows. `MatchState::Exit` switches those four off again.
 */
#include "flow/states/gameplay_state.h"

#include "flow/levels/levels_manager.h"
#include "flow/progression/level_progression_holder.h"
#include "flow/rules/gameplay_rules_service.h"
#include "gameplay/keys/keys_give_away.h"
#include "gameplay/portals/portal_service.h"
#include "services/analytics/events/level_events.h"
#include "ui/arrows/arrows_service.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/hud/hud_screen_data.h"
#include "units/input/input_service.h"
#include "units/player/player_service.h"

namespace Game {

void GameplayState::Enter(IState*) {
    _services.levels.IncrementTotalGamesPlayed();
    TrackStartEvent();
    _match.screens.OpenScreen(HUDScreenData(/*wasGameOver=*/false));
    _services.keysGiveAway.StartTimer();

    _match.input.Enable();
    _match.portals.Enable();
    _match.rules.Enable();
    _match.arrows.Enable();
}

// `StartGame` on the progression is called only from here in this state, so dropping the event
// would drop that call too. A hunter is reported as "Seek", any other player as "Hide".
void GameplayState::TrackStartEvent() {
    const char* mode = _match.player.IsHunter() ? "Seek" : "Hide";
    _services.analytics.SendEvent(
        StartLevelProgressionAnalyticsEvent(_services.progression.StartGame(mode)));
}

}  // namespace Game
