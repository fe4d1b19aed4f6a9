/*
 * Forwards the game's consent calls to the manager it owns and turns the manager's completion
 * callbacks into signals. The callbacks capture `this`, which holds because the manager dies with
 * the service.
 */
#include "services/consent/user_consent_service.h"

#include "services/consent/user_consent_manager.h"

namespace Game {

UserConsentService::UserConsentService(IConsentPlatform& platform)
    : _manager(std::make_unique<Pelta::Consent::UserConsentManager>(platform)) {}

// Defined here because the header only forward-declares the manager, and `unique_ptr` needs the
// complete type to delete it.
UserConsentService::~UserConsentService() = default;

bool UserConsentService::HasUserConsent() const {
    return _manager->HasUserConsent();
}

bool UserConsentService::NeedShowCmpButton() const {
    return _manager->NeedShowCMPButton();
}

void UserConsentService::HandleGdpr() {
    _manager->HandleGdpr([this] { OnGdprConfirmed(); });
}

void UserConsentService::ShowGdprFromSettings() {
    _manager->ShowGdprFromSettings([this] { OnGdprShown(); });
}

void UserConsentService::ShowCmpFromSettings() {
    _manager->ShowCMPFromSettings([this](bool wasShown) { OnCmpShown(wasShown); });
}

}  // namespace Game
