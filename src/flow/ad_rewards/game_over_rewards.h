// What the two defeat windows offer. Each reward moves the game on itself, half a second after the
// ad; leaving the state before then calls that off.
#pragma once

#include "flow/ad_rewards/ad_reward.h"

namespace Game {

class IGameStateMachine;
class LevelsManager;
class PlayerDataStorage;

/// One key, and then the lobby. It does not raise `OnRewardGot`.
class GameOverGetKeyReward final : public AdReward {
public:
    static constexpr float DELAY_TO_NEXT_STATE = 0.5f;

    GameOverGetKeyReward(IAdvertisingService& advertisingService, PlayerDataStorage& wallet,
                         IGameStateMachine& stateMachine)
        : AdReward(advertisingService), _wallet(wallet), _stateMachine(stateMachine) {}

private:
    std::string Placement() const override { return Placements::GET_KEY; }
    void GetReward() override;

    PlayerDataStorage& _wallet;
    IGameStateMachine& _stateMachine;
};

/// More time for the match.
class TimeIsUpContinueGameplayReward final : public AdReward {
public:
    static constexpr float DELAY_TO_NEXT_STATE = 0.5f;

    TimeIsUpContinueGameplayReward(IAdvertisingService& advertisingService,
                                   LevelsManager& levelsManager, IGameStateMachine& stateMachine)
        : AdReward(advertisingService),
          _levelsManager(levelsManager),
          _stateMachine(stateMachine) {}

private:
    std::string Placement() const override { return Placements::GET_ADDITIONAL_TIME; }
    void GetReward() override;

    LevelsManager& _levelsManager;
    IGameStateMachine& _stateMachine;
};

}  // namespace Game
