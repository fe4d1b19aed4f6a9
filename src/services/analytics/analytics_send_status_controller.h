#pragma once

#include "foundation/ticks/updater.h"
#include "services/analytics/analytics_service.h"
#include "services/consent/user_consent_service.h"

namespace Game {

/// Keeps the sending of analytics equal to the player's consent, frame by frame.
class AnalyticsSendStatusController final : public Engine::Owner {
public:
    AnalyticsSendStatusController(IAnalyticsService& analyticsService, IUpdater& updater,
                                  IUserConsentService& userConsentService);

private:
    void TrySetStatus();

    IAnalyticsService& _analyticsService;
    IUserConsentService& _userConsentService;
};

}  // namespace Game
