#pragma once

#include "engine/scene/installer.h"

namespace Game {

/// Binds what the result windows offer for a watched ad.
class AdsRewardInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Game
