/*
 * Buys, unlocks and wears skins in the shop and reads the result from the cells' labels, the
 * wallet and the analytics events. A label tells a skin's state: a price, ads watched such as
 * "1/3", wins needed such as "Win 3", or "WEAR" and "WORN" once it is owned. ManualAds holds the
 * reward callback, so a test decides when an ad ends and whether it counts. OpenShop must come
 * before cells are read or tapped, since it opens the window and then loads the store.
 */
#include "engine/animation/animator.h"
#include "services/ads/advertising_service.h"
#include "ui/menu_test.h"
#include "ui/screens/shop/shop_screen_presenter.h"

namespace Game {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

/// An ad runs until the test ends it.
struct ManualAds final : IAdvertisingService {
    void Initialize() override {}
    bool IsRewardedAvailable() const override { return isAvailable; }
    bool IsInterstitialAvailable() const override { return false; }
    bool TryShowRewarded(RewardCallback callback, const std::string&) override {
        // Kept even when no ad is available; the returned flag alone tells the shop whether one
        // has started.
        end = std::move(callback);
        return isAvailable;
    }
    bool TryShowInterstitial(const std::string&, int, CloseCallback) override { return false; }
    void ToggleAllAdsEnabled(bool) override {}
    void SetInterstitialAdsEnabled(Engine::Type, bool) override {}

    bool isAvailable = true;
    RewardCallback end;
};

class ShopScreenTest : public MenuTest {
public:
    ShopScreenTest() {
        Engine::Container& c = Services();
        c.BindReference(adverts).As<IAdvertisingService>();
        c.Bind<ShopItemsPurchaser>();
        c.Bind<UnlockItemsProgressionStorage>();
        c.Bind<LevelsProgressionStorage>();
        store = Engine::Template("templates/main/store.json").Instantiate();
        // The store's own installer adds its bindings to the container, so the store has to be
        // instantiated first, and the shop screen is installed after it.
        store->RequireComponent<Engine::Installer>().InstallBindings(c);
        InstallScreens<ShopScreenFactory>(Pools);
    }
    ~ShopScreenTest() override { Quit(); }

    void OpenShop() {
        Open(ShopScreenData());
        Services().Resolve<IStoreService>().Load();
        RunSeconds(0.5);
    }

    // The skin must have a cell, because GetItem returns null for one without.
    Engine::SceneObject& Cell(const std::string& skin) const {
        return Engine::Handle(Named<ShopItemsHolder>("Cells").GetItem(skin))->GetObject();
    }
    /// The one text that the cell shows.
    const Engine::Text& Label(const std::string& skin) const {
        return *Engine::Handle(Cell(skin).GetComponentInChildren<Engine::Text>());
    }
    std::string Says(const std::string& skin) const { return Label(skin).GetText(); }
    void TapCell(const std::string& skin) { Tap(PlaceOf(Cell(skin)).Center()); }
    // Works only while the cell shows a number. For a label such as "WORN" there is no value to
    // take.
    int Price(const std::string& skin) const { return Engine::ParseInt(Says(skin)).value(); }
    std::string Worn(ItemCategory category) {
        return Services().Resolve<ShopDataStorage>().GetSelectedName(category);
    }

    ManualAds adverts;
    Engine::Handle<Engine::SceneObject> store;
};

TEST_F(ShopScreenTest, CoinsBuyASkinAndWhatIsLeftRecoloursTheOthers) {
    OpenShop();
    // Read before the purchase, after which the label no longer shows the price.
    const int price = Price("sundae");
    TapCell("sundae");
    EXPECT_EQ(Worn(ItemCategory::Hunter), "auditor");
    // The label's green channel tells whether the skin can be paid for: 0 without enough coins, 1
    // with enough.
    EXPECT_EQ(Label("mannequin").GetColor().g, 0.0f);

    wallet.AddConsumable(PlayerDataStorage::GetCoinsUpdateData(price), true);
    // The balance changed behind the open window, so the store is loaded again to bring the cells
    // up to date.
    Services().Resolve<IStoreService>().Load();
    RunSeconds(0.5);
    EXPECT_EQ(Label("mannequin").GetColor().g, 1.0f);
    TapCell("sundae");

    // The wallet held exactly the price, so nothing is left and "mannequin" becomes too expensive
    // again.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Worn(ItemCategory::Hunter), "sundae");
    EXPECT_EQ(Says("sundae"), "WORN");
    EXPECT_EQ(Says("auditor"), "WEAR");
    EXPECT_EQ(Label("mannequin").GetColor().g, 0.0f);
    EXPECT_TRUE(store->Find("Confetti")->IsActiveInHierarchy());
    // A single event: the first tap, made without enough coins, must not have reported anything.
    EXPECT_THAT(analytics.sent,
                ElementsAre(AllOf(HasSubstr("sundae"), HasSubstr("specific_currency"))));

    TapCell("auditor");
    TapCell("sundae");
    EXPECT_EQ(Worn(ItemCategory::Hunter), "sundae");
    // Each change of skin must remove the character before it, or the stand would hold more than
    // these two animators.
    EXPECT_EQ(store->Find("stand")->GetComponentsInChildren<Engine::Animator>().size(), 2u)
        << "One character, with its entrance and its body";
}

TEST_F(ShopScreenTest, OnlyAdsWatchedToTheirEndCountAndEachBlocksTheWindow) {
    OpenShop();
    TapCell("angler");
    TapOn("SecondTab");
    TapOn("Back");
    adverts.end(false);
    // The tab and the back button were tapped while the ad ran. That this cell can still be read
    // shows that both were ignored, and an ad broken off adds nothing.
    EXPECT_EQ(Says("angler"), "0/3");

    for (const char* expected : {"1/3", "2/3", "WORN"}) {
        // Checked before each ad, so the event may come only with the third one, which completes
        // the purchase.
        EXPECT_THAT(analytics.sent, IsEmpty());
        TapCell("angler");
        adverts.end(true);
        EXPECT_EQ(Says("angler"), expected);
    }
    EXPECT_THAT(analytics.sent, ElementsAre(HasSubstr("specific_ads")));
}

TEST_F(ShopScreenTest, WithoutAnAdTheCellSaysSoAndTheWindowGoesOn) {
    adverts.isAvailable = false;
    OpenShop();
    TapCell("angler");
    EXPECT_TRUE(Cell("angler").Find("NoAd")->IsActiveInHierarchy());

    // No ad has started, so the window must not be blocked and the tab has to switch.
    TapOn("SecondTab");
    EXPECT_EQ(Says("janitor"), "WORN");
}

TEST_F(ShopScreenTest, ASkinForWinsIsHeldBackUntilItsOwnRoleHasThem) {
    for (int level = 1; level <= 3; ++level) {
        // All three wins go to the victim's role. The hunter's skin therefore still asks for its
        // 3, while the victim's tab has one skin already moved on to ads and another still waiting
        // for 8.
        Services().Resolve<LevelsProgressionStorage>().TryCompleteLevel(ItemCategory::Victim,
                                                                        level);
    }
    OpenShop();
    EXPECT_EQ(Says("conductor"), "Win 3");
    TapCell("conductor");
    // An empty callback means that the tap did not even ask for an ad.
    EXPECT_FALSE(adverts.end);

    TapOn("SecondTab");
    EXPECT_EQ(Says("lifeguard"), "0/1");
    EXPECT_EQ(Says("intern"), "Win 8");
}

TEST_F(ShopScreenTest, ASecretSkinHasACellOnlyOnceItIsOwned) {
    OpenShop();
    auto& cells = Named<ShopItemsHolder>("Cells");
    // Both skins are hidden until unlocked and differ only in being owned, so the missing cell can
    // be due to nothing else.
    cells.Load({{.IsPurchased = true, .Name = "found", .ShowAfterUnlock = true},
                {.Name = "secret", .ShowAfterUnlock = true}},
               "found");

    EXPECT_EQ(Says("found"), "WORN");
    EXPECT_EQ(cells.GetItem("secret"), nullptr);
}

}  // namespace
}  // namespace Game
