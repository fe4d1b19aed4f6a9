/*
 * Holds the current camera and announces each change to subscribers.
 */
#include "foundation/camera/main_camera_provider_service.h"

#include "engine/render/camera.h"

namespace Game {

// Does not raise the signal, so a subscriber has to read the first camera through CurrentCamera.
MainCameraProviderService::MainCameraProviderService() : _cachedCamera(Engine::Camera::Main()) {}

void MainCameraProviderService::SetCurrentCamera(Engine::Camera* camera) {
    // Stored before the signal, so listeners that ask for CurrentCamera already get the new one.
    _cachedCamera = camera;
    OnCameraChanged(camera);
}

}  // namespace Game
