#pragma once

#include "flow/ad_rewards/victory_multiplier_reward.h"
#include "flow/shop/shop_data_storage.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/result/result_screen_presenter.h"
#include "ui/screens/result/victory_screen_data.h"

namespace Game {

/// The window of a won match. It offers to multiply the coins, from its first frame on.
class VictoryScreenPresenter final : public ResultScreenPresenter {
public:
    VictoryScreenPresenter(const ScreenContext& context, Injected<ResultScreenServices> services,
                           VictoryMultiplierReward& reward, ShopDataStorage& shopDataStorage);

private:
    static constexpr float MAX_PERCENT = 1.0f;

    void OpenInternal() override;
    void CloseInternal() override;
    void AdsShownHandler() override;
    void AdsSkippedHandler() override;
    void ShowSkinProgress();
    void ActivateMultiplierView();
    /// What the count will reach.
    int TotalCoins() const;

    const VictoryScreenData& PresenterData() const {
        return static_cast<const VictoryScreenData&>(UntypedData());
    }
    VictoryScreenView& View() const { return static_cast<VictoryScreenView&>(UntypedView()); }

    VictoryMultiplierReward& _multiplierReward;
    ShopDataStorage& _shopDataStorage;
    int _offeredCoins = 0;  ///< What the bar showed at the tap; 0 once the window has closed.
};

using VictoryScreenFactory =
    ScreenPresenterFactory<VictoryScreenData, VictoryScreenPresenter, VictoryScreenView>;

}  // namespace Game
