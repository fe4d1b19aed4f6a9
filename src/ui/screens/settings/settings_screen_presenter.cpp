/*
 * Connects the settings dialog to the settings, consent and analytics services. Opening first
 * shows the stored values and then attaches the handlers; each handler passes the change on at
 * once. Closing detaches what was set by hand and tells the analytics whether consent is held. One
 * flag, shared by the request, the consent signal and the closing, keeps a second consent form
 * from being asked for meanwhile.
 */
#include "ui/screens/settings/settings_screen_presenter.h"

#include "ui/screens/no_connection/no_connection_screen_data.h"

namespace Game {

SettingsScreenPresenter::SettingsScreenPresenter(const ScreenContext& context,
                                                 SettingsController& settings,
                                                 IUserConsentService& consent,
                                                 const INTPService& networkTime,
                                                 IAnalyticsService& analytics)
    : DialogScreenPresenter(context),
      _settings(settings),
      _consent(consent),
      _networkTime(networkTime),
      _analytics(analytics) {}

void SettingsScreenPresenter::OpenInternal() {
    DialogScreenPresenter::OpenInternal();
    SettingsScreenView& view = View();
    view.SoundToggle().SetState(_settings.SoundOn());
    view.VibrationToggle().SetState(_settings.VibrationOn());
    // Set before the callback is attached below, so showing the stored value is not taken for a
    // change by the player.
    view.InputFillBar().SetValue(_settings.Sensitivity());
    view.ShowCmpButton().GetObject().SetActive(_consent.NeedShowCmpButton());

    WhileOpen(
        view.ShowGdprButton().OnClick.Subscribe(this, [this] { _consent.ShowGdprFromSettings(); }));
    WhileOpen(
        view.ShowCmpButton().OnClick.Subscribe(this, &SettingsScreenPresenter::RequestConsentForm));
    WhileOpen(view.CloseButton().OnClick.Subscribe(this, [this] { Close(); }));
    // These handlers are plain callbacks, not subscriptions held by `WhileOpen`, and they capture
    // `this`; `CloseInternal` must therefore empty them.
    view.SoundToggle().SetClickHandler([this] { SwitchSound(); });
    view.VibrationToggle().SetClickHandler([this] { SwitchVibrations(); });
    view.InputFillBar().SetValueChangedCallback(
        [this](float value) { _settings.UpdateSensitivity(value); });
    WhileOpen(_consent.OnCmpShown.Subscribe(this, [this] { _isCMPRequested = false; }));
}

void SettingsScreenPresenter::CloseInternal() {
    DialogScreenPresenter::CloseInternal();
    View().SoundToggle().SetClickHandler({});
    View().VibrationToggle().SetClickHandler({});
    View().InputFillBar().SetValueChangedCallback({});
    _isCMPRequested = false;  // Nobody hears the form's answer from here on.
    _analytics.SetSendingActive(_consent.HasUserConsent());
}

void SettingsScreenPresenter::SwitchSound() {
    _settings.SwitchSound();
    // Reads the state back from the settings instead of flipping the toggle, so the view shows
    // what was really stored.
    View().SoundToggle().SetState(_settings.SoundOn());
}

void SettingsScreenPresenter::SwitchVibrations() {
    _settings.SwitchVibrations();
    View().VibrationToggle().SetState(_settings.VibrationOn());
}

void SettingsScreenPresenter::RequestConsentForm() {
    // Further taps are ignored until `OnCmpShown` arrives or the window closes.
    if (_isCMPRequested) {
        return;
    }
    if (_networkTime.IsConnected()) {
        _isCMPRequested = true;
        _consent.ShowCmpFromSettings();
    } else {
        // Without a connection the flag stays false, so a later tap can try again.
        SetNext(NoConnectionScreenData());
    }
}

}  // namespace Game
