/*
 * Runs the booster offer from opening to the start of the match. Opening fills the purchase
 * buttons and starts a timer that later reveals the skip button; a tap on skip blocks input, waits
 * briefly and closes. Closing enters the next game state, whichever way it came about.
 */
#include "ui/screens/select_booster/select_booster_screen_presenter.h"

#include "flow/states/start_game_state.h"

namespace Game {

void SelectBoosterScreenPresenter::OpenInternal() {
    WindowScreenPresenter::OpenInternal();
    const SelectBoosterScreenView& view = View();
    view.SkipButton().GetObject().SetActive(false);
    WhileOpen(view.SkipButton().OnClick.Subscribe(this, &SelectBoosterScreenPresenter::Skip));

    const std::vector<SetupPowerUpButtonModel>& models = PresenterData().BoosterModels;
    // Pairs buttons with models by index. With three buttons and two models, the third button is
    // hidden; with four models, the last is left out.
    for (std::size_t i = 0; i < view.PurchaseButtons().size(); ++i) {
        PurchasePowerUpButton& button = *view.PurchaseButtons()[i];
        button.GetObject().SetActive(i < models.size());
        if (i < models.size()) {
            button.Initialize();
            button.Setup(models[i]);
        }
    }

    // Not awaited, so input is enabled below without waiting for the skip button.
    RevealSkipButton();
    view.CanvasGroup().SetInteractable(true);
}

void SelectBoosterScreenPresenter::CloseInternal() {
    WindowScreenPresenter::CloseInternal();
    _stateMachine.Enter<StartGameState>();
}

Engine::Task SelectBoosterScreenPresenter::RevealSkipButton() {
    co_await Engine::DelayMilliseconds(PresenterData().DelayToShowSkipButton, UntilClosed());
    View().SkipButton().GetObject().SetActive(true);
}

Engine::Task SelectBoosterScreenPresenter::Skip() {
    // Input goes off before the wait, so a second tap cannot start another one.
    View().CanvasGroup().SetInteractable(false);
    co_await Engine::Delay(View().DelayToClose(), UntilClosed());
    Close();
}

}  // namespace Game
