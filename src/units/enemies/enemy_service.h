#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "units/configs/random_unit_config.h"
#include "units/core/unit_id.h"

namespace Game {

class IHunterService;
class IVictimService;

/// The AI units of a level, of both roles.
class IEnemyService {
public:
    virtual ~IEnemyService() = default;

    /// In order of creation. Dead victims stay listed.
    virtual const std::vector<UnitId>& Enemies() const = 0;
    /// `hunterId` names a `UnitConfig`.
    virtual UnitId CreateHunter(const std::string& hunterId, Vec3 position, Quat rotation) = 0;
    /// Draws its look at random.
    virtual UnitId CreateVictim(Vec3 position, Quat rotation) = 0;
    /// True for a hunter player, too.
    virtual bool IsHunter(UnitId enemyId) const = 0;
    /// Does nothing for a unit that is no enemy.
    virtual void Remove(UnitId enemyId) = 0;
    virtual void RemoveAll() = 0;

    Engine::Signal<UnitId> OnEnemyCreated;
    Engine::Signal<UnitId> OnEnemyPreRemoved;
};

class EnemyService final : public IEnemyService {
public:
    EnemyService(IVictimService& victimService, IHunterService& hunterService,
                 IUnitConfigRepository& configRepository);

    const std::vector<UnitId>& Enemies() const override { return _enemies; }
    UnitId CreateHunter(const std::string& hunterId, Vec3 position, Quat rotation) override;
    UnitId CreateVictim(Vec3 position, Quat rotation) override;
    bool IsHunter(UnitId enemyId) const override;
    void Remove(UnitId enemyId) override;
    void RemoveAll() override;

private:
    UnitId Enlist(UnitId enemyId);

    IVictimService& _victimService;
    IHunterService& _hunterService;
    RandomUnitConfig _randomUnitConfig;
    std::vector<UnitId> _enemies;
};

}  // namespace Game
