/*
 * Tells the engine's type table which component classes of the screens exist, grouped by the
 * screen they serve. A single call does all of it and keeps no state of its own; the table passed
 * in receives everything. The classes are template arguments, so each view's header is included
 * here. A new view or cell that content should name has to join one of these lists.
 */
#include "ui/screens/screen_types.h"

#include "engine/scene/type_table.h"
#include "ui/feedback/availability_indicator.h"
#include "ui/screens/daily_reward/daily_reward_screen_view.h"
#include "ui/screens/daily_reward/daily_rewards_view.h"
#include "ui/screens/hud/hud_screen_view.h"
#include "ui/screens/loading/loading_screen.h"
#include "ui/screens/lobby/lobby_screen_view.h"
#include "ui/screens/new_chapter_unlocked/new_chapter_unlocked_screen_view.h"
#include "ui/screens/no_connection/no_connection_screen_view.h"
#include "ui/screens/notification/notification_screen_view.h"
#include "ui/screens/prepare_game/prepare_game_screen_view.h"
#include "ui/screens/result/result_screen_view.h"
#include "ui/screens/result/unlock_skin_screen_view.h"
#include "ui/screens/select_booster/select_booster_screen_view.h"
#include "ui/screens/settings/settings_screen_view.h"
#include "ui/screens/shop/shop_screen_view.h"
#include "ui/screens/tutorial/tutorial_screen_view.h"

namespace Game {

void RegisterScreenTypes(Engine::TypeTable& types) {
    types.Add<DailyRewardScreenView, DailyRewardItemView, DailyRewardsView>();
    types.Add<SettingsScreenView, InputFillBar, NewChapterUnlockedScreenView, TutorialScreenView,
              NoConnectionScreenView, NotificationScreenView>();
    // The two concrete cell classes are listed, but not their base `ShopItemView`, which has pure
    // virtual methods and so cannot be created.
    types.Add<ShopScreenView, ShopTabsHolder, ShopTabButton, ShopItemsHolder, ShopCurrencyItemView,
              ShopAdsItemView, ShopItemStateView, ShopItemActionHintView>();
    types.Add<LoadingScreenView, SelectBoosterScreenView, PrepareGameScreenView, HUDScreenView>();
    types.Add<LobbyScreenView, LobbyLockedPanelView, ItemsScrollView, LevelPresentationView,
              LevelsPolaroidsView, KeysToUnlock, LockUnlockItemView, AvailabilityIndicator>();
    // Registered under an explicit name, unlike the others, because this class sits in the nested
    // namespace `Lobby`.
    types.AddAs<Lobby::AnimatedText>("LobbyAnimatedText");
    types.Add<VictoryScreenView, DefeatScreenView, TimeIsUpScreenView, UnlockSkinScreenView>();
}

}  // namespace Game
