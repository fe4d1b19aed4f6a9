#pragma once

#include <string>

#include "app/game_types.h"
#include "support/one_scene_test.h"

namespace Game {

/// A camera that looks along +z, a "Target" straight ahead, and a canvas with an "Element".
class StageTest : public Testing::OneSceneTest {
public:
    StageTest() { RegisterGameTypes(Engine::TypeTable::Get()); }

    /// `components` go on the canvas, "UI", and `children` beside the camera.
    void Stage(const std::string& components, const std::string& children = "") {
        Load(R"({"children": [
          {"name": "Camera", "position": [0, 2, 0], "components": {"Camera": {}, "CameraBrain": {}, "CameraRig": {}}},
          {"name": "Target", "position": [0, 2, 10]},
          {"name": "UI", "components": {"Canvas": {}, )" +
             components + R"(},
           "children": [{"template": "templates/ui/kit/image.json", "name": "Element"}]})" +
             (children.empty() ? "" : "," + children) + "]}");
    }

    /// The element's pixel, a frame after the target has gone there.
    Vec2 ElementWithTargetAt(Vec3 position) {
        At("Target").SetPosition(position);
        RunFrames();
        return At("Element").Position().XY();
    }

    void Reset() {
        scene->Destroy();
        RunFrames();
    }
};

}  // namespace Game
