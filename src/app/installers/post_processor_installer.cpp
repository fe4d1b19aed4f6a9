/*
 * Hands two config assets from the content to the post-processing service. Describe names both as
 * required, and InstallBindings gives them to the binding, so the fields must be filled first.
 */
#include "app/installers/post_processor_installer.h"

#include "foundation/ticks/updater.h"
#include "gameplay/post_processing/post_processing_config.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "units/core/unit_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/player/player_service.h"
#include "units/status/unit_invisible_service.h"

namespace Game {

void PostProcessorInstaller::Describe(Engine::Fields& fields) {
    fields.Required("config", _config);
    fields.Required("processingUpdateConfig", _processingUpdateConfig);
}

void PostProcessorInstaller::InstallBindings(Engine::Container& container) {
    // The configs are given by hand as they belong to this installer and are not bound themselves.
    container.Bind<PostProcessorService>(_config, _processingUpdateConfig)
        .As<IPostProcessorService>();
}

}  // namespace Game
