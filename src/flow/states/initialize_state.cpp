/*
 * Runs start-up in two halves with the player's consent between them. `Enter` sends the first
 * events, starts the remote configuration and asks for consent; `InitializeAnalytics` goes on from
 * the confirmation and sets the flag behind `IsCompleted`.
 */
#include "flow/states/initialize_state.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/saves/application_info.h"
#include "services/analytics/events/technical_events.h"
#include "services/consent/user_consent_service.h"
#include "services/remote_config/remote_config_initializer.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/loading/loading_screen_data.h"

namespace Game {

void InitializeState::Enter(IState*) {
    _isCompleted = false;
    Engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    _isFirstLaunch = ApplicationInfo::IsFirstLaunch();

    _analytics.SendEvent(AppStartTechnicalAnalyticEvent(_isFirstLaunch));
    _analytics.SendEvent(InitStartTechnicalAnalyticEvent(_isFirstLaunch));
    _remoteConfig.Initialize();

    // Subscribed before the request, so that a confirmation given at once, inside `HandleGdpr`, is
    // not missed.
    _consent.OnGdprConfirmed.Subscribe(this, &InitializeState::InitializeAnalytics);
    _consent.HandleGdpr();
    _screens.OpenScreen(LoadingScreenData());
}

void InitializeState::InitializeAnalytics() {
    _consent.OnGdprConfirmed.Unsubscribe(this);

    // The game can be played without analytics.
    Engine::Guarded([this] {
        _analytics.Initialize();
        _analytics.SetSendingActive(_consent.HasUserConsent());
        _analytics.SendEvent(InitFinishTechnicalAnalyticEvent(_isFirstLaunch));
        _analytics.SendEvent(BundlesLoadStartTechnicalAnalyticEvent(_isFirstLaunch));
        _analytics.SendEvent(BundlesLoadFinishTechnicalAnalyticEvent(_isFirstLaunch));
        SendTechnicalEvent();
    });
    // Set outside the guarded block, so a failure in analytics does not hold up start-up.
    _isCompleted = true;
}

// Marks the first launch only after its event has been sent. An exception in an earlier step of
// the guarded block leaves the mark unset.
void InitializeState::SendTechnicalEvent() {
    if (_isFirstLaunch) {
        _analytics.SendEvent(TechnicalAnalyticsEvent());
        ApplicationInfo::SetFirstLaunch();
    }
}

}  // namespace Game
