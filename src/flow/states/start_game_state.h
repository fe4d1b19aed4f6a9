#pragma once

#include "engine/core/task.h"
#include "flow/states/game_state.h"
#include "foundation/utilities/injected.h"

namespace Game {

class AudioController;
class IArrowsService;
class IEnemyService;
class IHunterService;
class IInputService;
class IPlayerService;
class IScreensService;
class IUnitAttackService;
class IUnitBehaviourService;
class IUnitSoundService;

/// The countdown, in which the victims get their head start. The hunter is let loose as it ends.
class StartGameState final : public GameState {
public:
    /// Milliseconds until the AI victims set off, by the player's role.
    static constexpr int HUNTER_ACTIVATE_DELAY = 1000;
    static constexpr int VICTIM_ACTIVATE_DELAY = 0;

    struct Services {
        AudioController& audio;
        IScreensService& screens;
        IArrowsService& arrows;
        IInputService& input;
        IPlayerService& player;
        IEnemyService& enemies;
        IHunterService& hunters;
        IUnitBehaviourService& behaviours;
        IUnitAttackService& attacks;
        IUnitSoundService& sounds;
    };

    explicit StartGameState(Injected<Services> services) : _services(services) {}

    void Enter(IState* from) override;
    void Exit(IState* to) override;

private:
    void PlayAudio();
    void ShowUI();
    void PreparePlayer();
    Engine::Task ActivateEnemiesAsync(int delay, Engine::CancellationToken token);

    Services _services;
    Engine::CancellationSource _tokenSource;
};

}  // namespace Game
