#pragma once

#include "app/launch.h"
#include "engine/platform/preferences.h"
#include "engine/scene/installer.h"
#include "flow/states/game_states.h"
#include "services/ads/advertising_service.h"
#include "support/engine_test.h"
#include "ui/timers/countdown_timer.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/player/player_service.h"

namespace Game {

/// The real game on the real content, waiting in the lobby. Consent has been given, and ads are
/// off, so that rewards come without one.
class LobbyTest : public Testing::EngineTest {
public:
    void SetUp() override { Boot(); }

    /// Starts the game, also after a `Restart`, and waits until it is in the lobby.
    virtual void Boot() {
        Engine::Preferences::Get().SetInt("cons", 1);
        Launch(GetRuntime());
        ASSERT_TRUE(RunUntil([] {
            return Engine::Services().TryResolve<IGameStateMachine>() && IsIn<LobbyState>();
        }));
        Get<IAdvertisingService>().ToggleAllAdsEnabled(false);
    }

    template <class T>
    static T& Get() {
        return Engine::Services().Resolve<T>();
    }
    template <class TState>
    static bool IsIn() {
        return IsState<TState>(Get<IGameStateMachine>().CurrentState());
    }
    template <class TState>
    static void Enter() {
        Get<IGameStateMachine>().Enter<TState>();
    }

    static UnitId Player() { return Get<IPlayerService>().PlayerId(); }
    static UnitId Hunter() { return Get<IHunterService>().Units().front(); }
    static void Kill(UnitId victim) {
        Get<IUnitHealthService>().TryApplyDamage({Hunter(), victim, 1'000'000});
    }
    static void TimeOut() {
        Engine::Services().Resolve<CountdownTimer>("GameplayTimer").Activate(0, {});
    }
};

}  // namespace Game
