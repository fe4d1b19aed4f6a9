#pragma once

#include <string>
#include <vector>

#include "foundation/pools/game_object_pool_config.h"
#include "foundation/utilities/ranges.h"
#include "units/skins/skin_type.h"

namespace Engine {
struct Sprite;
}

namespace Game {

struct UnitStatConfig final : Engine::Config {
    void Describe(Engine::Fields& fields) override;

    IntRange Damage;           ///< Of one blow; the upper end is never drawn.
    float AttackSpeed = 0.0f;  ///< Seconds of rest after a blow.
    int Health = 0;
    float WalkSpeed = 0.0f;  ///< Metres a second.
    float RunSpeed = 0.0f;
    /// Times the fixed step, the share of each look input that is carried out: all of it at 50.
    float RotationSpeed = 0.0f;
    Vec2 UpRotateThreshold;  ///< The head's pitch, from furthest up (negative) to furthest down.
};

class UnitView;
using UnitPoolConfig = ScriptableComponentObjectPoolConfig<UnitView>;

/// One kind of hunter or victim. Its name is its id.
class UnitConfig final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& Id() const { return Name(); }

    Engine::Asset<UnitPoolConfig> ViewConfig;
    Engine::Asset<Engine::Sprite> Icon;
    std::string SkinId;
    SkinType DefaultSkin = SkinType::None;
    std::string BehaviourId;
    Engine::LayerId Layer;
    Engine::Asset<UnitStatConfig> StatConfig;
    bool IsAvailableToRandomAI = false;
};

struct UnitConfigCollection final : Engine::Config {
    void Describe(Engine::Fields& fields) override { fields("configs", Configs); }

    std::vector<Engine::Asset<UnitConfig>> Configs;
};

}  // namespace Game
