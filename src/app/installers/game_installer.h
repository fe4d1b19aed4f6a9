#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/installer.h"

namespace Game {

class CamerasHolder;
class CamerasSwitcher;
class PowerUpsConfig;
class TutorialController;
class ViewportScreenPositionFinder;
struct NameCollection;

/// Binds the services that belong to no other installer, and last the entry point, which starts the
/// game. The main scene lists it after all others.
class GameInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    void BindSceneObjects(Engine::Container& container) const;
    void BindProgress(Engine::Container& container) const;
    void BindSystems(Engine::Container& container) const;
    void BindMatch(Engine::Container& container) const;

    Engine::Handle<CamerasHolder> _camerasHolder;
    Engine::Handle<CamerasSwitcher> _camerasSwitcher;
    Engine::Handle<TutorialController> _tutorialController;
    Engine::Handle<ViewportScreenPositionFinder> _positionFinder;
    Engine::Asset<NameCollection> _nameCollection;
    Engine::Asset<PowerUpsConfig> _powerUpsConfig;
};

}  // namespace Game
