#pragma once

#include <string>

#include "engine/canvas/sprite.h"
#include "engine/scene/asset.h"

namespace Game {

/// The hunter who haunts a level when the player is a victim.
class HunterData final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override {
        fields("hunterId", HunterId);
        fields("icon", Icon);
    }

    std::string HunterId;                ///< Of a unit config.
    Engine::Asset<Engine::Sprite> Icon;  ///< On the arrow that points at the hunter.
};

}  // namespace Game
