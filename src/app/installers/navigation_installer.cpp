/*
 * Binds two searchers under the one interface INavigationSearcher, which therefore singles out
 * neither, and NavMeshService as INavigationService.
 */
#include "app/installers/navigation_installer.h"

#include "units/navigation/navigation_searchers.h"

namespace Game {

void NavigationInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<SimpleNavigationSearcher>().As<INavigationSearcher>();
    container.Bind<DonatNavigationSearcher>().As<INavigationSearcher>();
    container.Bind<NavMeshService>().As<INavigationService>();
}

}  // namespace Game
