#pragma once

#include <vector>

#include "engine/core/container.h"
#include "flow/cameras/cameras_holder.h"

namespace Game {

/// Shows one named camera at a time, by switching their objects on and off.
class CamerasSwitcher final : public Engine::Component, public Engine::IInitializable {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(CamerasHolder& holder) { _holder = holder; }
    void Initialize() override;

    /// Throws if the holder has no such camera.
    Engine::CameraRig& GetCamera(CameraName name) const;
    /// A name that the holder lacks leaves no camera shown.
    void Switch(CameraName name);
    void HideCameras(const std::vector<CameraName>& names);
    /// Also forgets the current camera, whichever that is.
    void HideCamera(CameraName name);

private:
    bool _deactivateAllOnStart = false;
    Engine::Handle<CamerasHolder> _holder;
    Engine::Handle<VirtualCamera> _currentCamera;
};

}  // namespace Game
