#pragma once

#include "engine/core/signal.h"

namespace Engine {
class Camera;
}

namespace Game {

/// Tells which camera the player sees through.
class IMainCameraProviderService {
public:
    virtual ~IMainCameraProviderService() = default;

    /// Null if there is none.
    virtual Engine::Camera* CurrentCamera() const = 0;
    /// Raises `OnCameraChanged`, even for the camera that it already holds.
    virtual void SetCurrentCamera(Engine::Camera* camera) = 0;

    Engine::Signal<Engine::Camera*> OnCameraChanged;
};

/// Starts out with the scene's main camera.
class MainCameraProviderService final : public IMainCameraProviderService {
public:
    MainCameraProviderService();

    Engine::Camera* CurrentCamera() const override { return _cachedCamera.Get(); }
    void SetCurrentCamera(Engine::Camera* camera) override;

private:
    Engine::Handle<Engine::Camera> _cachedCamera;
};

}  // namespace Game
