#pragma once

#include "flow/states/game_state.h"
#include "services/analytics/analytics_service.h"

namespace Game {

class IScreensService;
class IUserConsentService;
class RemoteConfigInitializer;

/// Start-up: remote configuration, consent, and only then analytics.
class InitializeState final : public GameState {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    InitializeState(IAnalyticsService& analytics, IScreensService& screens,
                    RemoteConfigInitializer& remoteConfig, IUserConsentService& consent)
        : _analytics(analytics),
          _screens(screens),
          _remoteConfig(remoteConfig),
          _consent(consent) {}

    void Enter(IState* from) override;

    /// Consent is settled, which takes as long as the player does.
    bool IsCompleted() const { return _isCompleted; }
    /// This run is the first on the device.
    bool IsFirstLaunch() const { return _isFirstLaunch; }

private:
    void InitializeAnalytics();
    void SendTechnicalEvent();

    IAnalyticsService& _analytics;
    IScreensService& _screens;
    RemoteConfigInitializer& _remoteConfig;
    IUserConsentService& _consent;
    bool _isCompleted = false;
    bool _isFirstLaunch = false;
};

}  // namespace Game
