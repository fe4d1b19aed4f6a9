#pragma once

namespace Game {

class IPlayerService;
class IUnitBehaviourService;

/// Switches the behaviour of the player's unit. Does nothing without one.
class IPlayerBehaviourService {
public:
    virtual ~IPlayerBehaviourService() = default;

    /// Starts it, standing.
    virtual void Enable() = 0;
    /// For a hunter only.
    virtual void SetVictoryState() = 0;
    /// Stops it, leaving the unit standing.
    virtual void Disable() = 0;
};

class PlayerBehaviourService final : public IPlayerBehaviourService {
public:
    PlayerBehaviourService(IPlayerService& playerService, IUnitBehaviourService& behaviourService)
        : _playerService(playerService), _behaviourService(behaviourService) {}

    void Enable() override;
    void SetVictoryState() override;
    void Disable() override;

private:
    IPlayerService& _playerService;
    IUnitBehaviourService& _behaviourService;
};

}  // namespace Game
