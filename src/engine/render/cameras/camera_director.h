#pragma once

#include <vector>

#include "engine/core/system.h"
#include "engine/render/cameras/camera_brain.h"

namespace Engine {

/// Runs the rigs and the brains once a frame, after everything that they look at has moved.
class CameraDirector final : public System {
public:
    static CameraDirector& Get() { return Use<CameraDirector>(); }

    /// A brain has put its camera where it will be drawn from. Raised in every frame.
    Signal<CameraBrain&> OnCameraUpdated;

    void Step(Phase phase) override;

private:
    friend class CameraBrain;
    friend class CameraRig;

    std::vector<CameraRig*> _rigs;  ///< In the order in which they were enabled.
    std::vector<Handle<CameraBrain>> _brains;
};

}  // namespace Engine
