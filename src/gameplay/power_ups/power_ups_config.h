#pragma once

#include <string>
#include <vector>

#include "foundation/pools/game_object_pool_config.h"
#include "gameplay/game_mode.h"
#include "gameplay/power_ups/power_up_type.h"

namespace Engine {
struct Sprite;
}

namespace Game {

class PowerUp;

/// What a booster's template says of it to the buttons.
struct PowerUpInfo {
    PowerUpType type = PowerUpType::Speed;
    std::string name;
    std::string description;
    Engine::Asset<Engine::Sprite> buttonIcon;

    void Describe(Engine::Fields& fields);
};

/// The pool of one kind of booster, and the role that may use it.
class PowerUpPoolConfig final : public ScriptableComponentObjectPoolConfig<PowerUp> {
public:
    void Describe(Engine::Fields& fields) override;

    const PowerUpInfo& Info() const { return _info; }
    PowerUpType Type() const { return _info.type; }
    Game::GameMode GameMode() const { return _gameMode; }

private:
    Game::GameMode _gameMode = Game::GameMode::Hunter;
    PowerUpInfo _info;
};

class PowerUpsConfig final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("poolConfigs", PoolConfigs); }

    /// Within a role, in the order of the HUD's buttons.
    std::vector<Engine::Asset<PowerUpPoolConfig>> PoolConfigs;
};

}  // namespace Game
