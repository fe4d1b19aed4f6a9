#include "engine/render/cameras/camera_director.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

void CameraDirector::Step(Phase phase) {
    if (phase != Phase::Cameras) {
        return;
    }
    CameraRig* live = nullptr;
    for (CameraRig* rig : _rigs) {
        rig->Track(Time::Delta());
        if (!live || rig->Priority() >= live->Priority()) {
            live = rig;
        }
    }
    for (const Handle<CameraBrain>& brain : _brains) {
        brain->Show(live);
    }
    // A copy, since a handler may switch a brain on or off.
    for (const Handle<CameraBrain>& brain : std::vector(_brains)) {
        if (brain) {
            Guarded([&] { OnCameraUpdated(*brain); });
        }
    }
}

}  // namespace Engine
