/*
 * Binds the user interface of the game. The content supplies the context view, the reward
 * container and the pool configs through Describe, and InstallBindings then binds the screen
 * factories, the services for dialogs, screens and windows, and the supplied objects. It ends by
 * passing the same container to UIWidgetInstaller, so the widget services land beside the rest.
 */
#include "app/installers/ui_installer.h"

#include "app/installers/ui_widget_installer.h"
#include "flow/currency/currency_reward_container.h"
#include "ui/framework/dialogs_service.h"
#include "ui/framework/screen_factory.h"
#include "ui/framework/screen_pool_config.h"
#include "ui/framework/screens_service.h"
#include "ui/framework/windows_service.h"
#include "ui/screens/daily_reward/daily_reward_screen_presenter.h"
#include "ui/screens/hud/hud_screen_presenter.h"
#include "ui/screens/loading/loading_screen.h"
#include "ui/screens/lobby/lobby_screen_presenter.h"
#include "ui/screens/new_chapter_unlocked/new_chapter_unlocked_screen_presenter.h"
#include "ui/screens/no_connection/no_connection_screen_presenter.h"
#include "ui/screens/notification/notification_screen_presenter.h"
#include "ui/screens/prepare_game/prepare_game_screen_presenter.h"
#include "ui/screens/result/game_over_screen_presenter.h"
#include "ui/screens/result/unlock_skin_screen_presenter.h"
#include "ui/screens/result/victory_screen_presenter.h"
#include "ui/screens/select_booster/select_booster_screen_presenter.h"
#include "ui/screens/settings/settings_screen_presenter.h"
#include "ui/screens/shop/shop_screen_presenter.h"
#include "ui/screens/tutorial/tutorial_screen_presenter.h"

namespace Game {
namespace {

// Expands to one Bind for each type in the pack, from left to right, all under
// IScreenPresenterFactory. For two factories it equals two separate Bind and As statements, and
// for an empty pack it does nothing. The word template before As is required, because the type
// that Bind returns depends on the pack.
template <class... Factories>
void BindScreenFactories(Engine::Container& container) {
    (container.Bind<Factories>().template As<IScreenPresenterFactory>(), ...);
}

}  // namespace

void UIInstaller::Describe(Engine::Fields& fields) {
    fields.Required("contextView", _contextView);
    fields.Required("rewardContainer", _rewardContainer);
    fields.Required("configCollection", _configCollection);
}

void UIInstaller::InstallBindings(Engine::Container& container) {
    // A new screen needs its factory in this list to be bound under the shared interface.
    BindScreenFactories<LobbyScreenFactory, SettingsScreenFactory, NoConnectionScreenFactory,
                        NotificationScreenFactory, DailyRewardScreenFactory, VictoryScreenFactory,
                        TimeIsUpScreenFactory, DefeatScreenFactory, UnlockSkinScreenFactory,
                        SelectBoosterScreenFactory, HUDScreenFactory, PrepareGameScreenFactory,
                        TutorialScreenFactory, LoadingScreenFactory, ShopScreenFactory,
                        NewChapterUnlockedScreenFactory>(container);

    container.Bind<ScreenViewPoolConfigRepository>(_configCollection)
        .As<IScreenViewPoolConfigRepository>();
    container.Bind<CompositeScreenFactory>();
    container.Bind<DialogsService>().As<IDialogsService>();
    container.Bind<ScreensService>().As<IScreensService>();
    container.Bind<WindowsService>().As<IWindowsService>();
    // The view is an object of the scene, so it is bound as an instance, and under its interface
    // rather than its class.
    container.BindInstance(_contextView).As<IScreenContextView>();
    container.BindInstance(_rewardContainer);
    UIWidgetInstaller::Install(container);
}

}  // namespace Game
