#pragma once

#include "engine/scene/installer.h"

namespace Game {

/// Binds sign-in, the level reports' records and the full-screen ads.
class ServicesInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Game
