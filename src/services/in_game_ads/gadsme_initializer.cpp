/*
 * Hands the main camera to the ad provider, turns its sound off and then starts it.
 */
#include "services/in_game_ads/gadsme_initializer.h"

#include "foundation/camera/main_camera_provider_service.h"
#include "foundation/logging/log_service.h"
#include "providers/in_game_ads/in_game_ads.h"

namespace Game {

void GadsmeInitializer::Initialize() {
    _cameraProvider.OnCameraChanged.Subscribe(
        this, [this](Engine::Camera* camera) { _inGameAds.SetCamera(camera); });
    // Covers a camera that was already current before the subscription above.
    _inGameAds.SetCamera(_cameraProvider.CurrentCamera());
    _inGameAds.SetSoundEnabled(false);
    _inGameAds.Start();
    _logService.Log("Initialized", LOG_TAG);
}

}  // namespace Game
