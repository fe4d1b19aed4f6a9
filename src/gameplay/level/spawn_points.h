#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Game {

/// Where a victim stands, and the way it faces, when a match begins.
class StartPoint final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("targetPoints", targetPoints); }

    std::vector<Engine::Handle<Engine::Transform>> targetPoints;
};

/// Where everyone starts. A level has one for each of the player's roles.
class SpawnPoints final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("hunterPoint", hunterPoint);
        fields.Required("victimPoints", victimPoints);
    }

    Engine::Handle<Engine::Transform> hunterPoint;
    std::vector<Engine::Handle<StartPoint>> victimPoints;
};

}  // namespace Game
