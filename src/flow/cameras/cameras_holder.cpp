/*
 * Binds names to camera rigs, and finds a camera by a linear search over the list from content.
 */
#include "flow/cameras/cameras_holder.h"

namespace Game {

void VirtualCamera::Describe(Engine::Fields& fields) {
    fields.Required("name", _name);
    fields("Camera", _camera);
}

Engine::CameraRig& VirtualCamera::Camera() const {
    return _camera ? *_camera : GetObject().RequireComponent<Engine::CameraRig>();
}

void CamerasHolder::Describe(Engine::Fields& fields) {
    fields("cameras", _cameras);
}

VirtualCamera* CamerasHolder::Find(CameraName name) const {
    for (const Engine::Handle<VirtualCamera>& camera : _cameras) {
        // Entries may be empty, and are skipped before their name is read.
        if (camera && camera->Name() == name) {
            return camera.Get();
        }
    }
    return nullptr;
}

}  // namespace Game
