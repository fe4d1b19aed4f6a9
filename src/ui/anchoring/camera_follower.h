#pragma once

#include "engine/render/camera.h"
#include "engine/render/cameras/camera_director.h"

namespace Game {

/// Places something on the canvas after the camera has moved, so that it never lags a frame.
class CameraFollower : public Engine::Component {
public:
    void OnEnable() override {
        Engine::CameraDirector::Get().OnCameraUpdated.Subscribe(this, [this] {
            if (const Engine::Camera* camera = Engine::Camera::Main()) {
                Follow(*camera);
            }
        });
    }
    void OnDisable() override { Engine::CameraDirector::Get().OnCameraUpdated.Unsubscribe(this); }

private:
    virtual void Follow(const Engine::Camera& camera) = 0;
};

}  // namespace Game
