#pragma once

namespace Game {

class IEnemyService;
class IUnitBehaviourService;
class IUnitHealthService;

/// Switches the behaviours of all AI units together. The dead stay dead.
class IEnemyBehaviourService {
public:
    virtual ~IEnemyBehaviourService() = default;

    /// Sets them wandering.
    virtual void EnableAll() = 0;
    /// Stops them, leaving them standing.
    virtual void DisableAll() = 0;
};

class EnemyBehaviourService final : public IEnemyBehaviourService {
public:
    EnemyBehaviourService(IEnemyService& enemyService, IUnitBehaviourService& behaviourService,
                          IUnitHealthService& healthService)
        : _enemyService(enemyService),
          _behaviourService(behaviourService),
          _healthService(healthService) {}

    void EnableAll() override;
    void DisableAll() override;

private:
    IEnemyService& _enemyService;
    IUnitBehaviourService& _behaviourService;
    IUnitHealthService& _healthService;
};

}  // namespace Game
