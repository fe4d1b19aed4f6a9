/*
 * Indexes the configured boosters by kind and role, then takes them from their pools on request
 * and gives them back. Releasing one is expected to end its effect through PowerUp's OnDisable, so
 * a replaced booster is released before its successor is fetched.
 */
#include "gameplay/power_ups/power_ups_holder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/pools/game_object_pools_service.h"
#include "gameplay/power_ups/power_up.h"
#include "ui/power_ups/power_up_view.h"

namespace Game {

PowerUpsHolder::PowerUpsHolder(const PowerUpsConfig& config, IGameObjectPoolsService& poolsService)
    : _poolsService(poolsService) {
    for (const auto& poolConfig : config.PoolConfigs) {
        if (!_configs.emplace(poolConfig->Type(), poolConfig).second) {
            throw std::runtime_error(
                Engine::Format("PowerUp {0} is listed twice", poolConfig->Type()));
        }
        _infosByMode[poolConfig->GameMode()].push_back(poolConfig->Info());
    }
}

void PowerUpsHolder::LoadView(PowerUpView& view) {
    _view = view;
}

std::vector<PowerUpInfo> PowerUpsHolder::GetPowerUps(GameMode mode) const {
    const auto found = _infosByMode.find(mode);
    return found == _infosByMode.end() ? std::vector<PowerUpInfo>() : found->second;
}

void PowerUpsHolder::CreatePowerUp(PowerUpType type, Vec3 position, Quat rotation) {
    const auto config = _configs.find(type);
    if (config == _configs.end()) {
        throw std::runtime_error(Engine::Format("PowerUp {0} not found", type));
    }
    const auto earlier = std::find_if(_powerUps.begin(), _powerUps.end(), [type](const auto& each) {
        // Boosters that were destroyed meanwhile leave empty handles, which are skipped.
        return each && each->Type() == type;
    });
    if (earlier != _powerUps.end()) {
        Release(*earlier);
        _powerUps.erase(earlier);
    }

    PowerUp& powerUp = _poolsService.Get<PowerUp>(*config->second);
    // Placed before Initialize activates the appearance, which holds the trigger, so that it isn't
    // armed at the pose of its last use.
    powerUp.GetTransform().SetPose(position, rotation);
    // False selects the duration for boosters from the player's stock.
    powerUp.Initialize(_view.Get(), false);
    powerUp.HideAppearance();
    _powerUps.emplace_back(powerUp);
}

void PowerUpsHolder::ClearPowerUps() {
    // The list is emptied before the first release, so nothing that happens during one can find or
    // alter the entries being walked.
    for (const auto& powerUp : std::exchange(_powerUps, {})) {
        Release(powerUp);
    }
}

void PowerUpsHolder::Release(const Engine::Handle<PowerUp>& powerUp) {
    if (powerUp) {
        _poolsService.Release(powerUp->GetObject());
    }
}

}  // namespace Game
