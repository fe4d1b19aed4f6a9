#pragma once

#include "flow/states/game_state.h"
#include "foundation/utilities/injected.h"

namespace Game {

class IAdvertisingService;
class IGameModProvider;
class IGameStateMachine;
class IScreensService;
class PowerUpsDataStorage;
class PowerUpsHolder;
class PowerUpsReward;
enum class PowerUpType;

/// Offers one booster for a rewarded ad. However its window closes, the countdown follows.
class SelectPowerUpState final : public GameState {
public:
    static constexpr int DELAY_TO_SHOW_SKIP_BUTTON = 1000;  ///< Milliseconds.

    struct Services {
        IScreensService& screens;
        IGameStateMachine& stateMachine;
        PowerUpsReward& powerUpsReward;
        PowerUpsHolder& powerUps;
        PowerUpsDataStorage& powerUpsStock;
        IGameModProvider& modProvider;
        IAdvertisingService& ads;
    };

    explicit SelectPowerUpState(Injected<Services> services) : _services(services) {}

    void Enter(IState* from) override;

    /// The next entry goes on to the countdown without offering anything.
    void SetCanSkip(bool value) { _canSkip = value; }
    /// Skips the offer now.
    void CanSkinStart();

private:
    void WatchAdCallback(PowerUpType type);
    void AdsWatchedHandler(PowerUpType type, bool isWatched);
    void DeferredStartGame(float seconds);
    void StartGame();

    Services _services;
    bool _canSkip = false;
    bool _isChosen = false;  ///< An ad has ended, and the window is about to close.
};

}  // namespace Game
