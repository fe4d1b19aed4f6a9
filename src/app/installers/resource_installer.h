#pragma once

#include "engine/scene/installer.h"
#include "foundation/assets/preload_resources_config.h"

namespace Game {

/// Binds the loading of assets on demand.
class ResourceInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("preloadConfig", _preloadConfig);
    }
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Asset<PreloadResourcesConfig> _preloadConfig;
};

}  // namespace Game
