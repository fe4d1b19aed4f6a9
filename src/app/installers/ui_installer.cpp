#include "app/installers/ui_installer.h"

#include "app/installers/ui_widget_installer.h"
#include "ui/framework/dialogs_service.h"
#include "ui/framework/screen_factory.h"
#include "ui/framework/screen_pool_config.h"
#include "ui/framework/screens_service.h"
#include "ui/framework/windows_service.h"

namespace Game {
namespace {

template <class... Factories>
void BindScreenFactories(Engine::Container& container) {
    (container.Bind<Factories>().template As<IScreenPresenterFactory>(), ...);
}

}  // namespace

void UIInstaller::Describe(Engine::Fields& fields) {
    fields.Required("contextView", _contextView);
    fields.Required("configCollection", _configCollection);
}

void UIInstaller::InstallBindings(Engine::Container& container) {
    // The lobby and its dialogs.
    BindScreenFactories<>(container);

    // The results of a match.
    BindScreenFactories<>(container);

    // The match.
    BindScreenFactories<>(container);

    // The shop and the news of a chapter.
    BindScreenFactories<>(container);

    container.Bind<ScreenViewPoolConfigRepository>(_configCollection)
        .As<IScreenViewPoolConfigRepository>();
    container.Bind<CompositeScreenFactory>();
    container.Bind<DialogsService>().As<IDialogsService>();
    container.Bind<ScreensService>().As<IScreensService>();
    container.Bind<WindowsService>().As<IWindowsService>();
    container.BindInstance(_contextView).As<IScreenContextView>();
    UIWidgetInstaller::Install(container);
}

}  // namespace Game
