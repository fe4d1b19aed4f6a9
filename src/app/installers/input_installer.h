/*
 * Declares the installer that keeps the rotate handler's config from Describe until
 * InstallBindings passes it on.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/installer.h"

namespace Game {

struct RotateInputConfig;

class InputInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Asset<RotateInputConfig> _rotateInputConfig;
};

}  // namespace Game
