#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Game {

/// The hidden room behind the exit door, through which a victim who has won walks away.
class ExitRoom final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("camera", _camera);
        fields.Required("startMovePoint", startMovePoint);
        fields.Required("movePoints", movePoints);
    }

    void ShowCamera() { _camera->SetActive(true); }

    Engine::Handle<Engine::Transform> startMovePoint;
    std::vector<Engine::Handle<Engine::Transform>> movePoints;

private:
    Engine::Handle<Engine::SceneObject> _camera;
};

}  // namespace Game
