/*
 * Declares the presenter of the settings dialog, which stands between the view's controls and the
 * services that hold the values, and the factory type that ties data, presenter and view together.
 */
#pragma once

#include "services/analytics/analytics_service.h"
#include "services/consent/user_consent_service.h"
#include "services/network_time/ntp_service.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/settings/settings_screen_data.h"
#include "ui/screens/settings/settings_screen_view.h"
#include "ui/settings/settings_controller.h"

namespace Game {

/// Every change takes effect at once; a change of consent reaches the analytics on closing.
class SettingsScreenPresenter final
    : public DialogScreenPresenter<SettingsScreenData, SettingsScreenView> {
public:
    SettingsScreenPresenter(const ScreenContext& context, SettingsController& settings,
                            IUserConsentService& consent, const INTPService& networkTime,
                            IAnalyticsService& analytics);

private:
    void OpenInternal() override;
    void CloseInternal() override;
    void SwitchSound();
    void SwitchVibrations();
    void RequestConsentForm();

    // The services are held by reference, not owned, and must outlive the presenter.
    SettingsController& _settings;
    IUserConsentService& _consent;
    const INTPService& _networkTime;
    IAnalyticsService& _analytics;
    // True from the request for the consent form until its signal or the closing of the window.
    bool _isCMPRequested = false;
};

using SettingsScreenFactory =
    ScreenPresenterFactory<SettingsScreenData, SettingsScreenPresenter, SettingsScreenView>;

}  // namespace Game
