#pragma once

#include "engine/core/container.h"

namespace Game {

class IInGameAds;
class ILogService;
class IMainCameraProviderService;

/// Starts the in-game advertising service, and keeps it looking through the main camera.
class GadsmeInitializer final : public Engine::IInitializable, public Engine::Owner {
public:
    static constexpr const char* LOG_TAG = "GadsmeInitializer";

    GadsmeInitializer(IMainCameraProviderService& cameraProvider, IInGameAds& inGameAds,
                      ILogService& logService)
        : _cameraProvider(cameraProvider), _inGameAds(inGameAds), _logService(logService) {}

    void Initialize() override;

private:
    IMainCameraProviderService& _cameraProvider;
    IInGameAds& _inGameAds;
    ILogService& _logService;
};

}  // namespace Game
