#pragma once

#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace Testing {

/// A floor of 60 x 60 m at y = 0, and a way to furnish it.
class RoomTest : public EngineTest {
public:
    RoomTest() { BuildRoom(); }

    void BuildRoom() {
        room = Engine::SceneObject::Create("Room");
        AddBox({0, -0.5f, 0}, {60, 1, 60}, "Ground");
    }

    Engine::BoxCollider& AddBox(Engine::Vec3 center, Engine::Vec3 size,
                                std::string_view layer = "Default") {
        Engine::SceneObject& object = Engine::SceneObject::Create("Box", &room->GetTransform());
        object.SetLayer(Engine::LayerId::Of(layer));
        object.GetTransform().SetPosition(center);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// One fixed step.
    void RunStep() { GetRuntime().Step(0.02); }

    Engine::Handle<Engine::SceneObject> room;
};

}  // namespace Testing
