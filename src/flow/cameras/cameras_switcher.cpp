/*
 * Keeps one camera object active by remembering the one it showed last. Switch turns that one off,
 * looks the new name up in the holder and turns the result on. Construct must supply the holder
 * before Initialize or any switch.
 */
#include "flow/cameras/cameras_switcher.h"

#include <stdexcept>

namespace Game {
namespace {

// Null is let through, so callers can pass a failed lookup or an unset current camera.
void SetShown(VirtualCamera* camera, bool isShown) {
    if (camera) {
        camera->GetObject().SetActive(isShown);
    }
}

}  // namespace

void CamerasSwitcher::Describe(Engine::Fields& fields) {
    fields("deactivateAllOnStart", _deactivateAllOnStart);
}

void CamerasSwitcher::Initialize() {
    if (!_deactivateAllOnStart) {
        return;
    }
    for (int index = 0; index < _holder->Count(); ++index) {
        SetShown(&(*_holder)[index], false);
    }
}

Engine::CameraRig& CamerasSwitcher::GetCamera(CameraName name) const {
    const VirtualCamera* camera = _holder->Find(name);
    if (!camera) {
        throw std::invalid_argument(Engine::Format("There is no camera named {0}", name));
    }
    return camera->Camera();
}

void CamerasSwitcher::Switch(CameraName name) {
    SetShown(_currentCamera.Get(), false);
    _currentCamera = _holder->Find(name);
    SetShown(_currentCamera.Get(), true);
}

void CamerasSwitcher::HideCameras(const std::vector<CameraName>& names) {
    for (const CameraName name : names) {
        VirtualCamera* camera = _holder->Find(name);
        // The current camera is forgotten only if it is among the names; otherwise it stays shown.
        if (_currentCamera == camera) {
            _currentCamera = nullptr;
        }
        SetShown(camera, false);
    }
}

void CamerasSwitcher::HideCamera(CameraName name) {
    _currentCamera = nullptr;
    SetShown(_holder->Find(name), false);
}

}  // namespace Game
