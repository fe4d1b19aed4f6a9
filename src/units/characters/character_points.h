#pragma once

#include <map>
#include <vector>

#include "engine/core/container.h"
#include "engine/scene/scene_object.h"

namespace Game {

enum class CharacterPointName { Head, Center, LeftHand, RightHand, Answer, Chest };

struct CharacterPoint {
    CharacterPointName name = CharacterPointName::Head;
    Engine::Handle<Engine::Transform> transform;

    void Describe(Engine::Fields& fields);
};

/// Named places on a character.
class CharacterPoints final : public Engine::Component, public Engine::IInitializable {
public:
    void Describe(Engine::Fields& fields) override { fields("points", _points); }

    /// Throws for a name that is listed twice.
    void Initialize() override;
    /// Null for a name without a point, and before `Initialize`.
    Engine::Transform* operator[](CharacterPointName name) const;

private:
    std::vector<CharacterPoint> _points;
    std::map<CharacterPointName, Engine::Handle<Engine::Transform>> _pointsDictionary;
};

}  // namespace Game
