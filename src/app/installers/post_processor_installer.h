/*
 * Declares the installer that carries two config assets from the content to the post-processing
 * service.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/installer.h"

namespace Game {

// Names are enough here, as the header only holds assets of these types.
struct PostProcessingConfig;
struct PostProcessingUpdateConfig;

class PostProcessorInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Asset<PostProcessingConfig> _config;
    Engine::Asset<PostProcessingUpdateConfig> _processingUpdateConfig;
};

}  // namespace Game
