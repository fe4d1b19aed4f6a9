// The boosters of the hunter's role.
#pragma once

#include <array>
#include <map>

#include "gameplay/power_ups/power_up.h"

namespace Game {

class IGameObjectPoolsService;
class IUnitAttackService;
class IUnitFreezeService;
class IUnitHealthService;
class IUnitNavigationService;
class IUnitOutlineService;

/// Shows the player every living victim through the walls.
class XRayPowerUp final : public PowerUp {
public:
    void Construct(Injected<Services> services, IUnitHealthService& healthService,
                   IUnitOutlineService& outlineService);

private:
    void Apply(UnitId unitId) override;
    void Revert(UnitId unitId) override;

    IUnitHealthService* _healthService = nullptr;
    IUnitOutlineService* _outlineService = nullptr;
    bool _isShowing = false;
};

/// The player catches from afar.
class RangeAttackPowerUp final : public PowerUp {
public:
    void Construct(Injected<Services> services, IUnitAttackService& attackService);

private:
    void Apply(UnitId unitId) override;
    void Revert(UnitId unitId) override;
    bool IsPlayerHunter(UnitId unitId) const;

    IUnitAttackService* _attackService = nullptr;
};

/// Puts the living units of the other side on ice. One that dies thaws at once.
class FreezingPowerUp final : public PowerUp {
public:
    struct FreezingServices {
        IGameObjectPoolsService& pools;
        IUnitFreezeService& freeze;
        IUnitHealthService& health;
        IUnitNavigationService& navigation;
    };

    void Describe(Engine::Fields& fields) override;
    void Construct(Injected<Services> services, Injected<FreezingServices> freezingServices);

private:
    void Apply(UnitId unitId) override;
    void Revert(UnitId unitId) override;
    void Freeze(UnitId unitId);
    void Unfreeze(UnitId unitId);

    Engine::Asset<ScriptableGameObjectPoolConfig> _poolConfig;        ///< The cold that stays.
    Engine::Asset<ScriptableGameObjectPoolConfig> _showEffectConfig;  ///< The frost as it forms.
    std::optional<FreezingServices> _freezing;
    std::map<UnitId, std::array<Engine::Handle<Engine::SceneObject>, 2>> _effects;
};

}  // namespace Game
