/*
 * Supplies menu tests with a real wallet, the shop and level configs of the content, and an
 * analytics service that keeps events as text. Open and IsOpen resolve IScreensService, which this
 * constructor does not install, so a test has to do that before calling them.
 */
#pragma once

#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/shop/shop_data_storage.h"
#include "flow/wallet/player_data_storage.h"
#include "services/analytics/analytics_service.h"
#include "ui/ui_test.h"

namespace Game {

struct RecordedAnalytics final : IAnalyticsService {
    bool SendingIsActive() const override { return isActive; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void SetSendingActive(bool value) override { isActive = value; }
    // The parameters are dumped at once, so later changes to the event do not alter the record.
    // Events are kept even while isActive is false.
    void SendEvent(std::shared_ptr<Pelta::Analytics::IAnalyticEvent> event) override {
        sent.push_back(event->Parameters().Dump());
    }

    bool isActive = true;
    std::vector<std::string> sent;
};

/// What the screens between matches share: the wallet, the skins and the chapters of the content.
class MenuTest : public UiTest {
public:
    static constexpr const char* Pools = "configs/ui/screen_pools.json";

    MenuTest() {
        Engine::Container& c = Services();
        c.BindReference(wallet);
        c.BindReference(analytics).As<IAnalyticsService>();
        c.BindInstance(Engine::LoadAsset<ShopConfig>("configs/shop/shop_config.json"));
        c.BindInstance(Engine::LoadAsset<LevelsSettings>("configs/levels/levels_settings.json"));
        c.Bind<ShopDataStorage>();
        c.Bind<ChaptersLevelsDataHolder>();
        wallet.Initialize();
    }
    // Called here because the wallet and the analytics are members of this class and still exist
    // at this point.
    ~MenuTest() override { Quit(); }

    int Coins() const { return wallet.GetValue(ConsumableType::Coins); }
    int Keys() const { return wallet.GetValue(ConsumableType::Key); }

    /// Opens a screen and lets it come in.
    template <class TData>
    void Open(TData data) {
        Services().Resolve<IScreensService>().OpenScreen(std::move(data));
        RunSeconds(0.5);
    }
    template <class TData>
    bool IsOpen() {
        return Services().Resolve<IScreensService>().IsOpened<TData>();
    }

    // Built on the consumables of UiTest, whose members are constructed before this one.
    PlayerDataStorage wallet{consumables};
    RecordedAnalytics analytics;
};

}  // namespace Game
