#pragma once

#include <vector>

#include "foundation/ticks/updater.h"
#include "providers/ads/ad_mediation.h"
#include "providers/analytics/social_analytics.h"

namespace Game {

/// What one rewarded ad has earned. The batch that it joins is kept from run to run.
class FacebookLogEntity {
public:
    static constexpr const char* CURRENCY_CODE = "USD";
    static constexpr const char* PREFS_NAME_FB_COUNT_EVENTS = "FbCountEvents";
    static constexpr const char* PPREFS_NAME_FB_SUM_REVENUE = "FbSummEvents";
    static constexpr int MAX_FB_BUFFER_SIZE = 15;
    static constexpr const char* DEBUG_LOG_TEMPLATE =
        "[FacebookLogEntity] Event Purchase: fb_num_items = {0}; value = {1}; currency = {2}; "
        "fb_content_type = {3};";

    explicit FacebookLogEntity(float revenue) : _revenue(revenue) {}

    /// Joins the batch, and sends that as one purchase if it is full and the service is ready.
    void Send(ISocialAnalytics& service) const;

private:
    float _revenue;
};

/// Reports the revenue of rewarded ads to the social network, in batches and beside the pipeline.
class FacebookLogService final : public Engine::Owner {
public:
    FacebookLogService(IUpdater& updater, IAdMediation& mediation, ISocialAnalytics& service);

private:
    void RewardedAdRevenuePaidHandler(const AdInfo& adInfo);
    void Update();

    ISocialAnalytics& _service;
    std::vector<FacebookLogEntity> _entities;
};

}  // namespace Game
