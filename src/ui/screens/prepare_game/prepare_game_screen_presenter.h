/*
 * Declares the presenter that ties one named countdown timer to the change into gameplay. The
 * timer drives it: opening subscribes to the timer, and the finish callback does the rest.
 */
#pragma once

#include "flow/audio/audio_controller.h"
#include "flow/states/game_state_machine.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/prepare_game/prepare_game_screen_data.h"
#include "ui/screens/prepare_game/prepare_game_screen_view.h"
#include "ui/timers/countdown_timer.h"
#include "units/player/player_service.h"

namespace Game {

/// Counts down over the HUD, and then starts the match.
class PrepareGameScreenPresenter final
    : public DialogScreenPresenter<PrepareGameScreenData, PrepareGameScreenView> {
public:
    // The name in the type selects this timer among the countdown timers; the result windows use
    // another, "GameplayTimer".
    PrepareGameScreenPresenter(const ScreenContext& context,
                               Engine::Named<CountdownTimer, "StartGameplayTimer"> timer,
                               IGameStateMachine& stateMachine, AudioController& audioController,
                               IPlayerService& playerService);

private:
    void OpenInternal() override;
    void CloseInternal() override;
    void TimerFinishedCallback();

    // These are references to objects the presenter does not own, so they must outlive it.
    CountdownTimer& _timer;
    IGameStateMachine& _stateMachine;
    AudioController& _audioController;
    IPlayerService& _playerService;
};

using PrepareGameScreenFactory =
    ScreenPresenterFactory<PrepareGameScreenData, PrepareGameScreenPresenter,
                           PrepareGameScreenView>;

}  // namespace Game
