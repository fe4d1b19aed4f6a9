/*
 * Runs the countdown that leads into gameplay. Opening shows the goal for the player's role and
 * starts the timer; its finish closes the screen and enters GameplayState.
 */
#include "ui/screens/prepare_game/prepare_game_screen_presenter.h"

#include "flow/states/gameplay_state.h"

namespace Game {

PrepareGameScreenPresenter::PrepareGameScreenPresenter(
    const ScreenContext& context, Engine::Named<CountdownTimer, "StartGameplayTimer"> timer,
    IGameStateMachine& stateMachine, AudioController& audioController,
    IPlayerService& playerService)
    : DialogScreenPresenter(context),
      _timer(*timer),
      _stateMachine(stateMachine),
      _audioController(audioController),
      _playerService(playerService) {}

void PrepareGameScreenPresenter::OpenInternal() {
    DialogScreenPresenter::OpenInternal();
    View().ShowGoal(_playerService.IsHunter());
    // The timer gets its view and its listener before it is activated, so neither the first number
    // nor the finish can be missed.
    _timer.SetView(View().TimerView());
    WhileOpen(
        _timer.OnFinished.Subscribe(this, &PrepareGameScreenPresenter::TimerFinishedCallback));
    // Shown one higher than counted: 2 reads "3", and 0 reads "1".
    _timer.Activate([](int count) { return Engine::ToText(count + 1); });
}

void PrepareGameScreenPresenter::CloseInternal() {
    DialogScreenPresenter::CloseInternal();
    _timer.Deactivate();
}

void PrepareGameScreenPresenter::TimerFinishedCallback() {
    Close();
    _stateMachine.Enter<GameplayState>();
    if (_playerService.IsHunter()) {
        _audioController.PlayOneShot(AudioType::TimerStartVictim);
    }
}

}  // namespace Game
