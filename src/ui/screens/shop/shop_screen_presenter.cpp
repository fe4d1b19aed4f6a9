/*
 * Carries the shop controller's signals to the tabs and cells, and the player's purchases back to
 * the controller. Opening registers the counters, subscribes to the signals and only then allows
 * input; closing undoes the registrations. Cells are replaced whenever items are loaded, so their
 * click sounds are registered anew each time. A purchase blocks input until the controller reports
 * its end.
 */
#include "ui/screens/shop/shop_screen_presenter.h"

#include "ui/screens/lobby/lobby_screen_data.h"
#include "ui/widgets/sound_click_service.h"

namespace Game {

ShopScreenPresenter::ShopScreenPresenter(const ScreenContext& context,
                                         IConsumableCounterService& counterService,
                                         ShopController& controller, IStoreService& storeService)
    : WindowScreenPresenter(context),
      _counterService(counterService),
      _soundClickService(context.soundClickService),
      _controller(controller),
      _storeService(storeService) {}

void ShopScreenPresenter::OpenInternal() {
    WindowScreenPresenter::OpenInternal();
    // These registrations are not covered by `WhileOpen`, so `CloseInternal` has to take each one
    // back.
    for (const auto& counter : View().CounterViews()) {
        _counterService.Register(*counter);
    }
    WhileOpen(View().BackButton().OnClick.Subscribe(this, &ShopScreenPresenter::BackHandler));
    FollowController();
    // Also needed on a repeated opening, as closing turns input off.
    View().CanvasGroup().SetInteractable(true);
}

void ShopScreenPresenter::CloseInternal() {
    WindowScreenPresenter::CloseInternal();
    View().CanvasGroup().SetInteractable(false);
    for (const auto& counter : View().CounterViews()) {
        _counterService.Unregister(*counter);
    }
    // Takes the remaining cells out of the sound service, which would otherwise keep them
    // registered after the closing.
    SetCellsAudible(false);
}

void ShopScreenPresenter::FollowController() {
    // Ties each subscription to the time the window is open. The parameters are `auto` because the
    // signals carry different arguments and the handlers are both methods and lambdas.
    const auto follow = [this](auto& signal, auto handler) {
        WhileOpen(signal.Subscribe(this, handler));
    };
    follow(_controller.OnTabsLoaded, &ShopScreenPresenter::TabsLoadedHandler);
    follow(_controller.OnItemLoaded, &ShopScreenPresenter::ItemsLoadedHandler);
    follow(_controller.OnAvailableToPurchaseItemUpdated,
           [this](const PurchaseItemUpdatedResponse& response) {
               View().ItemsHolder().UpdateAvailabilityToPurchaseByCurrency(response.Models);
           });
    follow(_controller.OnTabSelected,
           [this](ItemCategory category) { View().TabsHolder().SelectTab(category); });
    follow(_controller.OnAdsWatchCountUpdated, [this](const AdsWatchResponse& response) {
        View().ItemsHolder().UpdateAdsWatchedCount(response.ItemName, response.PriceText);
    });
    follow(_controller.OnItemSelected, &ShopScreenPresenter::ItemSelectedHandler);
    // A deselected skin is still owned, so its cell returns to the purchased look.
    follow(_controller.OnItemDeselected,
           [this](const std::string& name) { View().ItemsHolder().Deselect(name); });
    follow(_controller.OnItemPurchaseRequested, &ShopScreenPresenter::PurchaseRequestedHandler);
    // The counterpart of the block in `PurchaseRequestedHandler`; without this signal the window
    // would stay closed to input.
    follow(_controller.OnPurchaseFinished, [this] { View().CanvasGroup().SetInteractable(true); });
}

void ShopScreenPresenter::BackHandler() {
    SetNext(LobbyScreenData());
    _storeService.Unload();
}

void ShopScreenPresenter::TabsLoadedHandler(const TabsLoadResponse& response) {
    View().TabsHolder().Load(response.ButtonData);
    View().TabsHolder().SelectTab(response.SelectedCategory, true);
}

void ShopScreenPresenter::ItemsLoadedHandler(const ItemLoadResponse& response) {
    // Must come before the loading, which empties the list: afterwards the old cells could no
    // longer be found to unregister them.
    SetCellsAudible(false);
    View().ItemsHolder().Load(response.ItemModels, response.SelectedItemName);
    SetCellsAudible(true);
}

void ShopScreenPresenter::ItemSelectedHandler(const std::string& name) {
    // Both calls set the whole look of the cell and the last one wins, so the reverse order would
    // leave it as purchased instead of selected.
    View().ItemsHolder().Unlock(name);
    View().ItemsHolder().Select(name);
}

void ShopScreenPresenter::PurchaseRequestedHandler(const ItemPurchaseRequest& request) {
    // The cell passed along is null if the skin is not listed in the current tab.
    const PurchaseItemData data = _controller.GetPurchaseItemData(
        request.ItemName, request.ItemData, View().ItemsHolder().GetItem(request.ItemName));
    // Input is blocked before the attempt, so that a purchase which finishes within the call can
    // still enable it last.
    View().CanvasGroup().SetInteractable(false);
    _controller.TryPurchaseItem(data);
}

// The cells come and go, so the view cannot list their clicks as it does its other buttons'.
void ShopScreenPresenter::SetCellsAudible(bool isAudible) {
    for (const auto& item : View().ItemsHolder().Items()) {
        // A cell without a sound component is skipped.
        SoundClickView* click = item->GetComponent<SoundClickView>();
        if (click && isAudible) {
            _soundClickService.Register(*click);
        } else if (click) {
            _soundClickService.Unregister(*click);
        }
    }
}

}  // namespace Game
