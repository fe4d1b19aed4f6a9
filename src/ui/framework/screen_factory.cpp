/*
 * Turns a record's class into a presenter, and a view's class into the context that the presenter
 * is built with. The composite looks up the factory by record class, and that factory's `Create`
 * then calls `ResolveScreenContext` with its view class. A missing pool therefore shows up when a
 * screen is created, not when the factories are gathered.
 */
#include "ui/framework/screen_factory.h"

#include <stdexcept>

#include "foundation/pools/game_object_pools_service.h"
#include "ui/framework/screen_pool_config.h"
#include "ui/widgets/sound_click_service.h"

namespace Game {

ScreenContext ResolveScreenContext(Engine::Container& container, Engine::Type viewType) {
    const IGameObjectPoolConfig* poolConfig =
        container.Resolve<IScreenViewPoolConfigRepository>().TryGetConfig(viewType);
    if (!poolConfig) {
        throw std::runtime_error(
            Engine::Format("Pool config for {0} not found", viewType.FullName()));
    }
    // The context holds references, so the pool config and the services must outlive the
    // presenters made with it.
    return {container.Resolve<IGameObjectPoolsService>(), *poolConfig,
            container.Resolve<IScreenContextView>(), container.Resolve<ISoundClickService>()};
}

CompositeScreenFactory::CompositeScreenFactory(Engine::All<IScreenPresenterFactory> factories) {
    for (IScreenPresenterFactory* factory : factories) {
        _factories.Add(factory->ServicedPresenterDataType(), factory);
    }
}

std::unique_ptr<IScreenPresenter> CompositeScreenFactory::Create(Engine::Type dataType) const {
    // The map holds pointers, so a hit is a pointer to a pointer, and null means that no factory
    // fits.
    IScreenPresenterFactory* const* factory = _factories.Find(dataType);
    if (!factory) {
        throw std::invalid_argument("Factory not found for data type " + dataType.Name());
    }
    return (*factory)->Create();
}

}  // namespace Game
