#pragma once

#include <map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "gameplay/power_ups/power_ups_config.h"

namespace Game {

class IGameObjectPoolsService;
class PowerUpView;

/// Knows the boosters by kind and by role, and places them in the level: one of a kind at a time.
class PowerUpsHolder {
public:
    /// Throws if the config lists a kind twice.
    PowerUpsHolder(const PowerUpsConfig& config, IGameObjectPoolsService& poolsService);

    /// Where the boosters placed from now on show their timers.
    void LoadView(PowerUpView& view);
    /// In the config's order.
    std::vector<PowerUpInfo> GetPowerUps(GameMode mode) const;
    /// Whoever stands there picks it up. An earlier one of its kind ends first.
    void CreatePowerUp(PowerUpType type, Vec3 position, Quat rotation);
    /// Ends every booster and puts it back into its pool.
    void ClearPowerUps();

private:
    void Release(const Engine::Handle<PowerUp>& powerUp);

    IGameObjectPoolsService& _poolsService;
    std::map<GameMode, std::vector<PowerUpInfo>> _infosByMode;
    std::map<PowerUpType, Engine::Asset<PowerUpPoolConfig>> _configs;
    std::vector<Engine::Handle<PowerUp>> _powerUps;  ///< In the order of placing.
    Engine::Handle<PowerUpView> _view;
};

}  // namespace Game
