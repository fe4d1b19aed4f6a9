#pragma once

#include <memory>

#include "engine/core/signal.h"

namespace Pelta::Consent {
class UserConsentManager;
}

namespace Game {

class IConsentPlatform;

/// The player's consent to the processing of personal data.
class IUserConsentService {
public:
    virtual ~IUserConsentService() = default;

    /// False until `HandleGdpr` has read the stored answer or the player has given one.
    virtual bool HasUserConsent() const = 0;
    virtual bool NeedShowCmpButton() const = 0;

    /// Asks whatever is still to be asked. Ends in `OnGdprConfirmed`, perhaps inside this call.
    virtual void HandleGdpr() = 0;
    /// Shows the consent window again, for information only. Ends in `OnGdprShown`.
    virtual void ShowGdprFromSettings() = 0;
    /// Shows the consent platform's privacy options. Ends in `OnCmpShown` on a later frame, unless
    /// the platform is disabled.
    virtual void ShowCmpFromSettings() = 0;

    Engine::Signal<> OnGdprConfirmed;
    Engine::Signal<bool> OnCmpShown;  ///< Whether the form could be shown.
    Engine::Signal<> OnGdprShown;
};

class UserConsentService final : public IUserConsentService {
public:
    explicit UserConsentService(IConsentPlatform& platform);
    ~UserConsentService() override;

    bool HasUserConsent() const override;
    bool NeedShowCmpButton() const override;
    void HandleGdpr() override;
    void ShowGdprFromSettings() override;
    void ShowCmpFromSettings() override;

private:
    std::unique_ptr<Pelta::Consent::UserConsentManager> _manager;
};

}  // namespace Game
