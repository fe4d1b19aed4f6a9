/*
 * Gathers the revenue of rewarded ads and reports it as purchases in batches. The mediation's
 * revenue signal queues an entity, and the next update sends it, which adds it to a count and a
 * sum held in the preferences. When the batch is due, one purchase carries the whole sum and both
 * totals go back to zero.
 */
#include "services/analytics/facebook_log_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "foundation/saves/saved_count.h"
#include "services/analytics/events/revenue_events.h"

namespace Game {

using namespace EventParameters;

void FacebookLogEntity::Send(ISocialAnalytics& service) const {
    Engine::Preferences& preferences = Engine::Preferences::Get();
    // This ad is counted in: a stored 14 gives 15, which is a full batch.
    const int count = ClampSavedCount(preferences.GetInt(PREFS_NAME_FB_COUNT_EVENTS)) + 1;
    const float sum = preferences.GetFloat(PPREFS_NAME_FB_SUM_REVENUE) + _revenue;
    // While the service is not ready the batch grows past 15, and the first ad after that sends it
    // all.
    const bool isDue = count >= MAX_FB_BUFFER_SIZE && service.IsInitialized();

    preferences.SetInt(PREFS_NAME_FB_COUNT_EVENTS, isDue ? 0 : count);
    preferences.SetFloat(PPREFS_NAME_FB_SUM_REVENUE, isDue ? 0.0f : sum);
    if (isDue) {
        service.LogPurchase(sum, CURRENCY_CODE,
                            Engine::Json::Object({
                                {FB_NUM_ITEMS, count},
                                {FB_CURRENCY, CURRENCY_CODE},
                                {FB_CONTENT_TYPE, FB_REVENUE},
                            }));
        Engine::Log::Info(
            Engine::Format(DEBUG_LOG_TEMPLATE, count, sum, CURRENCY_CODE, FB_REVENUE));
    }
}

FacebookLogService::FacebookLogService(IUpdater& updater, IAdMediation& mediation,
                                       ISocialAnalytics& service)
    : _service(service) {
    updater.OnUpdate.Subscribe(this, &FacebookLogService::Update);
    mediation.Rewarded().OnRevenuePaid.Subscribe(this,
                                                 &FacebookLogService::RewardedAdRevenuePaidHandler);
}

void FacebookLogService::RewardedAdRevenuePaidHandler(const AdInfo& adInfo) {
    // Zero passes; a negative revenue is dropped.
    if (adInfo.revenue >= 0.0) {
        _entities.emplace_back(AtLeastOneCent(adInfo.revenue));
    }
}

void FacebookLogService::Update() {
    // The exchange empties the member first, so an entity queued during sending waits for the next
    // update and cannot disturb this loop.
    for (const FacebookLogEntity& entity : std::exchange(_entities, {})) {
        entity.Send(_service);
    }
}

}  // namespace Game
