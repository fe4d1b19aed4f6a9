/*
 * Compares the player's consent with the sending state on each update and passes on a difference.
 */
#include "services/analytics/analytics_send_status_controller.h"

namespace Game {

AnalyticsSendStatusController::AnalyticsSendStatusController(
    IAnalyticsService& analyticsService, IUpdater& updater, IUserConsentService& userConsentService)
    : _analyticsService(analyticsService), _userConsentService(userConsentService) {
    updater.OnUpdate.Subscribe(this, &AnalyticsSendStatusController::TrySetStatus);
    // Applies the consent at once instead of waiting for the first update.
    TrySetStatus();
}

void AnalyticsSendStatusController::TrySetStatus() {
    const bool hasConsent = _userConsentService.HasUserConsent();
    if (_analyticsService.SendingIsActive() != hasConsent) {
        _analyticsService.SetSendingActive(hasConsent);
    }
}

}  // namespace Game
