/*
 * Obtains the player's consent in two steps, first with its own window and then with the
 * platform's consent form (CMP). HandleGdpr shows the window if no answer is stored, waits for it,
 * runs the CMP step and then calls back. Other methods reopen either one from the settings. The
 * answer, and a mark that the CMP has applied to this player, are kept in the preferences from run
 * to run.
 */
#include "services/consent/user_consent_manager.h"

#include "engine/platform/preferences.h"
#include "engine/scene/asset.h"
#include "services/consent/consent_log.h"
#include "services/consent/gdpr_window_controller.h"

namespace Pelta::Consent {
namespace {

using Engine::Preferences;
using Game::ConsentStatus;

constexpr const char* ConsentKey = "cons";
// Only the presence of this key matters; its value is not read.
constexpr const char* CmpWasKey = "cmpwas";

void Store(const char* key, int value) {
    Preferences::Get().SetInt(key, value);
    // Saved at once, so the value does not wait for a later save.
    Preferences::Get().Save();
}

}  // namespace

UserConsentManager::UserConsentManager(Game::IConsentPlatform& platform) : _platform(platform) {
    Log("CMP flow is enabled in settings.");
    // Loaded first, because IsCMPEnabled reads the settings.
    _userConsentSettings = Engine::LoadAsset<UserConsentSettings>(UserConsentSettings::Path);
    if (!IsCMPEnabled()) {
        // Must come before the key is looked up below, so that a CMP that is switched off leaves
        // no mark behind.
        Preferences::Get().DeleteKey(CmpWasKey);
    }
    _userConsentLocalization =
        Engine::LoadAsset<UserConsentLocalization>(UserConsentLocalization::Path);
    // Points into the localization asset, which the member above keeps hold of.
    _language =
        &_userConsentLocalization->GetLocalization(UserConsentLocalization::GetLanguageIso());

    // A refusal is stored as -1 and is an answer too, so the key's presence is tested and not its
    // value.
    _noAnsweredBefore = !Preferences::Get().HasKey(ConsentKey);
    _cmpWas = Preferences::Get().HasKey(CmpWasKey);
    Log("{0}.{1} version initialized!\nGDPR answer was received: {2}.", ManagerVersion.major,
        ManagerVersion.minor, !_noAnsweredBefore);
    _platform.SetCallbacksOnMainThread(_userConsentSettings->raiseAdmobCallbacksOnMainThread);
}

Engine::Task UserConsentManager::HandleGdpr(std::function<void()> onConfirmed) {
    _hasUserConsent = Preferences::Get().GetInt(ConsentKey) > 0;
    if (_noAnsweredBefore) {
        ShowGdprScreen([this] { _noAnsweredBefore = false; }, WindowMode::Consent);
        // Ends once the window is accepted. StoreConsent listens to the same signal.
        co_await Engine::WaitUntil([this] { return !_noAnsweredBefore; });
    }
    // Runs on later starts as well, when the window is skipped. An error reported by the platform
    // does not hold back the callback.
    co_await CMP();
    onConfirmed();
}

void UserConsentManager::RemoveGDPRConsent() {
    StoreConsent(false);
}

void UserConsentManager::ShowGdprFromSettings(std::function<void()> callback) {
    ShowGdprScreen(std::move(callback), WindowMode::Information);
}

void UserConsentManager::ShowGdprWithoutConsentWithLanguage(const std::string& languageIso) {
    // The language stays in force for windows opened later. In Information mode accepting stores
    // nothing.
    _language = &_userConsentLocalization->GetLocalization(Engine::ToLower(languageIso));
    ShowGdprScreen({}, WindowMode::Information);
}

Engine::Task UserConsentManager::ShowCMPFromSettings(
    std::function<void(bool)> wasShownSuccessfullyCallback) {
    // While the CMP is disabled nothing is shown and the callback is not called.
    if (IsCMPEnabled()) {
        const bool wasShown = co_await ShowPrivacyOptions();
        co_await Engine::NextFrame();
        wasShownSuccessfullyCallback(wasShown);
    }
}

bool UserConsentManager::NeedShowCMPButton() const {
    // A mark found at startup is enough by itself. Otherwise the CMP must be enabled, free of
    // errors so far, and meant for this player.
    return _cmpWas || (IsCMPEnabled() && !_cmpHadError && PlatformAsksThisPlayer());
}

Engine::TaskOf<bool> UserConsentManager::IsCMPEnabledAndHasInternet() {
    co_return IsCMPEnabled() && co_await HasInternet();
}

void UserConsentManager::ShowGdprScreen(std::function<void()> onConfirmed, WindowMode mode) {
    GDPRWindowController& window = _userConsentSettings->window.Instantiate();
    window.Initialize(*_userConsentSettings, *_language);
    if (mode == WindowMode::Consent) {
        // Subscribed ahead of the caller's callback.
        window.OnAccepted.Subscribe(this, [this] { StoreConsent(true); });
    }
    if (onConfirmed) {
        window.OnAccepted.Subscribe(this, std::move(onConfirmed));
    }
}

void UserConsentManager::StoreConsent(bool hasConsent) {
    // Stores -1 and does not delete the key, so the window is not shown again at the next start.
    Store(ConsentKey, hasConsent ? 1 : -1);
    _hasUserConsent = hasConsent;
}

Engine::Task UserConsentManager::CMP() {
    // The network is probed only if the form may be needed at all.
    if (!NeedShowCmp() || !co_await HasInternet()) {
        co_return;
    }
    // Forgets an error from an earlier attempt, which would otherwise go on hiding the button.
    _cmpHadError = false;
    // The form is tried only if the update brought no error.
    if (CheckOutcome(co_await _platform.UpdateConsentInformation(
            UserConsentSettings::IsUnderAgeOfConsent))) {
        CheckOutcome(co_await _platform.ShowConsentFormIfRequired());
    }
    // Checked after an error too, as the platform may still know the player's status.
    if (PlatformAsksThisPlayer()) {
        Store(CmpWasKey, 1);
    }
}

Engine::TaskOf<bool> UserConsentManager::ShowPrivacyOptions() {
    if (!co_await HasInternet()) {
        co_return false;
    }
    if (_platform.Status() == ConsentStatus::NotRequired) {
        Log("Settings: CMP does not required!");
        co_return false;
    }
    co_return CheckOutcome(co_await _platform.ShowPrivacyOptionsForm());
}

Engine::TaskOf<bool> UserConsentManager::HasInternet() {
    co_await _networkStatusProvider.CheckConnection(_userConsentSettings->probeAddress);
    co_return _networkStatusProvider.ConnectionStatus() == InternetConnectionStatus::Connected;
}

bool UserConsentManager::IsCMPEnabled() const {
    const UserConsentSettings& settings = *_userConsentSettings;
    if (settings.IgnoreCmpDate()) {
        Log("Settings: CMP date is ignored!");
        return settings.isCmpEnabled;
    }
    // Compares local calendar dates, so the CMP is on from the start of the set day.
    return settings.isCmpEnabled && Engine::Time::LocalNow().GetDate() >= settings.CMPDate();
}

bool UserConsentManager::CMPStatusIsRequired() const {
    const ConsentStatus status = _platform.Status();
    Log("CMP consent status = {0}", status);
    // Unknown counts as required here, whereas PlatformAsksThisPlayer leaves it out and accepts
    // Obtained.
    return status == ConsentStatus::Required || status == ConsentStatus::Unknown;
}

bool UserConsentManager::PlatformAsksThisPlayer() const {
    const ConsentStatus status = _platform.Status();
    return status == ConsentStatus::Required || status == ConsentStatus::Obtained;
}

bool UserConsentManager::CheckOutcome(const std::optional<Game::ConsentError>& error) {
    // An empty optional means success. An error is remembered, and NeedShowCMPButton takes it into
    // account.
    if (error) {
        Log("CMP flow error! Code {0}. Message: {1}", error->code, error->message);
        _cmpHadError = true;
    }
    return !error;
}

}  // namespace Pelta::Consent
