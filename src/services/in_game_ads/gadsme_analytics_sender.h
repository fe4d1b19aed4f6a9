#pragma once

#include <string>

#include "providers/in_game_ads/in_game_ads.h"
#include "services/analytics/analytics_service.h"

namespace Game {

class ISceneService;

/// Reports what happens to the in-game ads, under the name of the scene that was loaded last.
class GadsmeAnalyticsSender final : public Engine::Owner {
public:
    GadsmeAnalyticsSender(IAnalyticsService& analyticsService, ISceneService& sceneService,
                          IInGameAds& inGameAds);

private:
    template <class Event, class... Args>
    void Forward(Engine::Signal<const AdContentInfo&>& signal, Args... args);
    void ImpressionHandler(const AdImpressionData& impression);

    IAnalyticsService& _analyticsService;
    std::string _placementName;
};

}  // namespace Game
