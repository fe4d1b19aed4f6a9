#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "providers/consent/consent_platform.h"
#include "services/consent/network_status_provider.h"
#include "services/consent/user_consent_localization.h"
#include "services/consent/user_consent_settings.h"

namespace Pelta::Consent {

/// Holds the saved answers, shows the consent window and runs the consent platform's ("CMP") flow.
/// No callback runs after the manager has died.
class UserConsentManager final : public Engine::Owner {
public:
    struct Version {
        int major;
        int minor;
        int patch;
    };
    static constexpr Version ManagerVersion{4, 3, 1};

    explicit UserConsentManager(Game::IConsentPlatform& platform);

    bool HasUserConsent() const { return _hasUserConsent; }
    /// The window if it has never been answered, then the platform's flow if that is called for.
    /// With nothing to wait for, `onConfirmed` runs inside this call.
    Engine::Task HandleGdpr(std::function<void()> onConfirmed);
    void RemoveGDPRConsent();

    // These two show the window for information: the stored answer stays as it is.
    void ShowGdprFromSettings(std::function<void()> callback);
    void ShowGdprWithoutConsentWithLanguage(const std::string& languageIso);

    /// Answers on a later frame, and not at all while the platform is disabled.
    Engine::Task ShowCMPFromSettings(std::function<void(bool)> wasShownSuccessfullyCallback);
    bool NeedShowCMPButton() const;
    bool NeedShowCmp() const { return IsCMPEnabled() && CMPStatusIsRequired(); }
    Engine::TaskOf<bool> IsCMPEnabledAndHasInternet();

private:
    enum class WindowMode { Consent, Information };

    void ShowGdprScreen(std::function<void()> onConfirmed, WindowMode mode);
    void StoreConsent(bool hasConsent);

    Engine::Task CMP();
    Engine::TaskOf<bool> ShowPrivacyOptions();
    Engine::TaskOf<bool> HasInternet();
    bool IsCMPEnabled() const;
    bool CMPStatusIsRequired() const;
    bool PlatformAsksThisPlayer() const;
    /// Logs and remembers an error; true if there was none.
    bool CheckOutcome(const std::optional<Game::ConsentError>& error);

    Game::IConsentPlatform& _platform;
    NetworkStatusProvider _networkStatusProvider;
    Engine::Asset<UserConsentSettings> _userConsentSettings;
    Engine::Asset<UserConsentLocalization> _userConsentLocalization;
    const UserConsentLanguage* _language = nullptr;
    bool _hasUserConsent = false;
    bool _noAnsweredBefore = false;
    bool _cmpWas = false;  ///< The platform had asked this player before this run.
    bool _cmpHadError = false;
};

}  // namespace Pelta::Consent
