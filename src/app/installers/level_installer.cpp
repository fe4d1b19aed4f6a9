/*
 * Puts a scene's level objects into the container. Describe ties four handles to named fields of
 * the content, two of them required, and InstallBindings passes the handles on, along with a
 * LevelCreator bound by its class. The handles must be filled before the bindings are made.
 */
#include "app/installers/level_installer.h"

#include "flow/levels/level_creator.h"
#include "flow/levels/level_steps_controller.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/location_environment_customizer.h"
#include "ui/progress/locations_progress_loader.h"

namespace Game {

void LevelInstaller::Describe(Engine::Fields& fields) {
    fields.Required("levelsManager", _levelsManager);
    fields.Required("locationsProgressLoader", _locationsProgressLoader);
    fields("stepsController", _stepsController);
    fields("locationEnvironmentCustomizer", _locationEnvironmentCustomizer);
}

void LevelInstaller::InstallBindings(Engine::Container& container) {
    container.BindInstance(_levelsManager);
    container.Bind<LevelCreator>();
    container.BindInstance(_locationsProgressLoader);
    // An optional handle that was left unset gets no binding at all, rather than an empty one.
    if (_stepsController) {
        container.BindInstance(_stepsController);
    }
    if (_locationEnvironmentCustomizer) {
        container.BindInstance(_locationEnvironmentCustomizer);
    }
}

}  // namespace Game
