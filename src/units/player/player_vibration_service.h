#pragma once

#include "engine/core/owner.h"
#include "units/core/unit_id.h"

namespace Game {

class IPlayerService;
class IUnitAttackService;
class IUnitHealthService;
class IVibrationsService;

/// A pulse in the hand when the player lands a blow, or is caught.
class PlayerVibrationService final : public Engine::Owner {
public:
    PlayerVibrationService(IVibrationsService& vibrationsService, IPlayerService& playerService,
                           IUnitHealthService& healthService, IUnitAttackService& attackService);

private:
    void VibrateIfPlayer(UnitId unitId);

    IVibrationsService& _vibrationsService;
    IPlayerService& _playerService;
};

}  // namespace Game
