/*
 * Lets a test load a scene from JSON and look up its objects and components by path. Load must
 * come first, since the look-ups start from the `scene` it sets.
 */
#pragma once

#include "engine/canvas/canvas_test.h"

namespace Testing {

/// One scene written out in the test, whose objects are reached by name.
class OneSceneTest : public CanvasTest {
public:
    void Load(std::string_view json) { scene = Spawn(json); }

    Engine::SceneObject& Object(std::string_view path) const {
        return *Engine::Handle<Engine::SceneObject>(path == "." ? scene.Get() : scene->Find(path));
    }
    template <class T>
    T& Get(std::string_view path = ".") const {
        return Object(path).RequireComponent<T>();
    }
    Engine::Transform& At(std::string_view path) const { return Object(path).GetTransform(); }

    void Press(Engine::Key key) {
        // Down and up both come before the frame, so one frame gets the whole press.
        Engine::Input::Get().KeyDown(key);
        Engine::Input::Get().KeyUp(key);
        RunFrames();
    }

    Engine::Handle<Engine::SceneObject> scene;
};

}  // namespace Testing
