/*
 * Declares the installer of the user interface, which holds two scene objects and one config
 * asset, all of them required, until they are bound.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/installer.h"

namespace Game {

// Forward declarations keep the headers of the interface out of whatever includes this one.
class CurrencyRewardContainer;
class ScreenContextView;
class ScreenViewPoolConfigCollection;

/// The screens, their router and the widget services.
class UIInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Handle<ScreenContextView> _contextView;
    Engine::Handle<CurrencyRewardContainer> _rewardContainer;
    Engine::Asset<ScreenViewPoolConfigCollection> _configCollection;
};

}  // namespace Game
