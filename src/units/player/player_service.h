#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "units/core/unit_id.h"

namespace Game {

class IGameModProvider;
class IHunterService;
class IUnitService;
class IVictimService;
class ShopDataStorage;

/// The one unit that the player steers.
class IPlayerService {
public:
    virtual ~IPlayerService() = default;

    /// `UnitId::None` while there is no such unit.
    virtual UnitId PlayerId() const = 0;
    /// Makes the unit of the current role, in the skin chosen in the shop. Remove the last first.
    virtual void Create(Vec3 position, Quat rotation) = 0;
    virtual bool HasPlayer() const = 0;
    /// The current role, with or without a unit.
    virtual bool IsHunter() const = 0;
    /// Does nothing without a unit.
    virtual void Remove() = 0;

    Engine::Signal<> OnPlayerCreated;
    Engine::Signal<> OnPlayerPreRemoved;
};

class PlayerService final : public IPlayerService {
public:
    PlayerService(IVictimService& victimService, IHunterService& hunterService,
                  IGameModProvider& modProvider, ShopDataStorage& shopDataStorage);

    UnitId PlayerId() const override { return _playerId; }
    void Create(Vec3 position, Quat rotation) override;
    bool HasPlayer() const override { return _playerId != UnitId::None; }
    bool IsHunter() const override;
    void Remove() override;

private:
    IUnitService& Registry(bool isHunter) const;

    IVictimService& _victimService;
    IHunterService& _hunterService;
    IGameModProvider& _modProvider;
    ShopDataStorage& _shopDataStorage;
    UnitId _playerId;
};

}  // namespace Game
