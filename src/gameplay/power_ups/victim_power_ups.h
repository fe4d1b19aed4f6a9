// The boosters of the victim's role.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "gameplay/power_ups/power_up.h"

namespace Game {

class IUnitInvisibleService;
class IUnitNavigationService;

class SpeedPowerUp final : public PowerUp {
public:
    static constexpr float SPEED_MULTIPLIER = 1.25f;

    void Construct(Injected<Services> services, IUnitNavigationService& navigationService);

private:
    void Apply(UnitId unitId) override;
    void Revert(UnitId unitId) override;

    IUnitNavigationService* _navigationService = nullptr;
};

/// Makes the unit a ghost, who walks through inner walls. The player sees through them too.
class AstralStepPowerUp final : public PowerUp {
public:
    static constexpr float WALL_ALPHA = 100.0f / 255.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void Apply(UnitId unitId) override;
    void Revert(UnitId unitId) override;

    std::vector<Engine::Asset<Engine::Material>> _innerWallsMaterials;
    std::vector<Color> _defaultWallColors;  ///< One for each material, while they are faded.
};

class InvisibilityPowerUp final : public PowerUp {
public:
    void Construct(Injected<Services> services, IUnitInvisibleService& invisibleService);

private:
    void Apply(UnitId unitId) override;
    void Revert(UnitId unitId) override;

    IUnitInvisibleService* _invisibleService = nullptr;
};

}  // namespace Game
