#pragma once

#include <string>

#include "engine/core/signal.h"
#include "services/analytics/events/placements.h"

namespace Game {

class IAdvertisingService;

/// Something that the player earns by watching a rewarded ad to its end.
class AdReward : public Engine::Owner {
public:
    explicit AdReward(IAdvertisingService& advertisingService)
        : _advertisingService(advertisingService) {}

    /// Asks for the ad. If there is none to show, nothing happens.
    void TryGetReward();

    Engine::Signal<> OnRewardGot;
    Engine::Signal<> OnAdsShown;
    Engine::Signal<> OnAdsSkipped;  ///< The ad was closed early, or failed.

protected:
    virtual std::string Placement() const = 0;
    virtual void GetReward() { OnRewardGot(); }
    virtual void SkipReward() { OnAdsSkipped(); }
    virtual void StartShowVideoAction() { OnAdsShown(); }

private:
    void RewardResultHandler(bool isWatched);

    IAdvertisingService& _advertisingService;
};

/// A reward that grants nothing itself, and leaves that to whoever listens.
template <const char* const& PlacementName>
class AnnouncedAdReward final : public AdReward {
public:
    using AdReward::AdReward;

private:
    std::string Placement() const override { return PlacementName; }
};

using ShopSkinUnlockReward = AnnouncedAdReward<Placements::UNLOCK_SHOP_SKIN>;
using AdRewardTemplate = AnnouncedAdReward<Placements::GET_ADDITIONAL_TIME>;

}  // namespace Game
