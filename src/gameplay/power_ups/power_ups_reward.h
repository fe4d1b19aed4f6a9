#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "gameplay/power_ups/power_ups_config.h"

namespace Game {

class GameplaySelectPowerUpsView;
class IPlayerService;
class IUnitNavigationService;
class IUnitRotationService;
class PowerUpsDataStorage;
class PowerUpsHolder;
class SetupPowerUpButtonModel;

/// Says what the booster buttons show and do.
class PowerUpsReward {
public:
    using RoleSlots = std::array<std::optional<PowerUpInfo>, 3>;

    PowerUpsReward(PowerUpsDataStorage& dataStorage, IPlayerService& playerService,
                   IUnitNavigationService& navigationService, IUnitRotationService& rotationService)
        : _dataStorage(dataStorage),
          _playerService(playerService),
          _navigationService(navigationService),
          _rotationService(rotationService) {}

    /// For the booster window: the role's boosters in a new random order.
    std::vector<SetupPowerUpButtonModel> GetSetupPowerUpButtonModels(
        const PowerUpsHolder& holder, GameMode role,
        std::function<void(PowerUpType)> selectPowerUpCallback) const;
    /// For the HUD: the player's boosters and their stock. A tap spends one, and then runs
    /// `nextStep` unless that is empty.
    std::vector<SetupPowerUpButtonModel> GetSetupPowerUpButtonModels(
        PowerUpsHolder& holder, GameplaySelectPowerUpsView& view, std::function<void()> nextStep);

    /// Spends one, if there is one, and drops it at the player's feet.
    void Click(PowerUpType type, PowerUpsHolder& holder, GameplaySelectPowerUpsView& view,
               int index);
    /// Puts each of the role's boosters into its button's slot.
    static RoleSlots FilterByRole(const std::vector<PowerUpInfo>& powerUps, GameMode role);

private:
    PowerUpsDataStorage& _dataStorage;
    IPlayerService& _playerService;
    IUnitNavigationService& _navigationService;
    IUnitRotationService& _rotationService;
};

}  // namespace Game
