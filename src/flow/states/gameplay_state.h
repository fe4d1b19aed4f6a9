/*
 * Declares the running match as a `MatchState` that adds only its own entry; the way out is
 * inherited.
 */
#pragma once

#include "flow/states/match_state.h"
#include "foundation/utilities/injected.h"
#include "services/analytics/analytics_service.h"

namespace Game {

class KeysGiveAway;
class LevelProgressionHolder;
class LevelsManager;

/// The match, from the end of the countdown.
class GameplayState final : public MatchState {
public:
    // References, so each service must outlive the state. What the match itself runs on comes
    // separately, in `MatchServices`.
    struct Services {
        LevelsManager& levels;
        LevelProgressionHolder& progression;
        IAnalyticsService& analytics;
        KeysGiveAway& keysGiveAway;
    };

    GameplayState(Injected<MatchServices> match, Injected<Services> services)
        : MatchState(match), _services(services) {}

    void Enter(IState* from) override;

private:
    void TrackStartEvent();

    Services _services;
};

}  // namespace Game
