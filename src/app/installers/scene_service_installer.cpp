/*
 * Binds the scene service and the collection service, the latter over the collection asset that
 * the content has supplied.
 */
#include "app/installers/scene_service_installer.h"

#include "foundation/scenes/scene_collection_service.h"
#include "foundation/scenes/scene_service.h"

namespace Game {

void SceneServiceInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<SceneCollectionService>(_collection).As<ISceneCollectionService>();
    container.Bind<SceneService>().As<ISceneService>();
}

}  // namespace Game
