#pragma once

#include "engine/scene/installer.h"

namespace Engine {
class Camera;
class CameraRig;
}  // namespace Engine

namespace Game {

class CountdownTimer;
class PoolManager;
class PortalCamera;

/// Binds the main scene's timers and cameras, and the keys of a match.
class GameplayInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Handle<CountdownTimer> _gameplayTimer;
    Engine::Handle<CountdownTimer> _startGameplayTimer;
    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::CameraRig> _playerCamera;
    Engine::Handle<PortalCamera> _portalCamera;
    Engine::Handle<PoolManager> _poolManager;
};

}  // namespace Game
