/*
 * Declares the installer for a scene's level objects, which keeps handles to them between the
 * reading of the content and the binding.
 */
#pragma once

#include "engine/scene/installer.h"

namespace Game {

// The handles below need no more than the names of these classes.
class LevelsManager;
class LevelStepsController;
class LocationEnvironmentCustomizer;
class LocationsProgressLoader;

class LevelInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Handle<LevelsManager> _levelsManager;
    Engine::Handle<LocationsProgressLoader> _locationsProgressLoader;
    // A scene may do without these two.
    Engine::Handle<LevelStepsController> _stepsController;
    Engine::Handle<LocationEnvironmentCustomizer> _locationEnvironmentCustomizer;
};

}  // namespace Game
