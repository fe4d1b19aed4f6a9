/*
 * Declares the presenter of the skin shop together with its factory type. `OpenInternal` calls
 * `FollowController`, which connects the private handlers to the controller's signals; from then
 * on those signals drive the window.
 */
#pragma once

#include "flow/shop/shop_controller.h"
#include "flow/shop/store_service.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/shop/shop_screen_data.h"
#include "ui/screens/shop/shop_screen_view.h"
#include "ui/widgets/consumable_counter_service.h"

namespace Game {

/// Turns the controller's signals into changes of the cells, and blocks input during a purchase.
class ShopScreenPresenter final : public WindowScreenPresenter<ShopScreenData, ShopScreenView> {
public:
    ShopScreenPresenter(const ScreenContext& context, IConsumableCounterService& counterService,
                        ShopController& controller, IStoreService& storeService);

private:
    void OpenInternal() override;
    void CloseInternal() override;
    void FollowController();
    void BackHandler();
    void TabsLoadedHandler(const TabsLoadResponse& response);
    void ItemsLoadedHandler(const ItemLoadResponse& response);
    void ItemSelectedHandler(const std::string& name);
    void PurchaseRequestedHandler(const ItemPurchaseRequest& request);
    // Acts on the cells listed at the moment of the call, so it has to be called around every
    // replacement of them.
    void SetCellsAudible(bool isAudible);

    // None of these services is owned. The sound service is taken from the screen context, the
    // others are passed in directly.
    IConsumableCounterService& _counterService;
    ISoundClickService& _soundClickService;
    ShopController& _controller;
    IStoreService& _storeService;
};

using ShopScreenFactory =
    ScreenPresenterFactory<ShopScreenData, ShopScreenPresenter, ShopScreenView>;

}  // namespace Game
