#pragma once

#include "flow/states/game_state_machine.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/select_booster/select_booster_screen_data.h"
#include "ui/screens/select_booster/select_booster_screen_view.h"

namespace Game {

/// Offers one booster for an ad. However it is closed, the countdown to the match follows.
class SelectBoosterScreenPresenter final
    : public WindowScreenPresenter<SelectBoosterScreenData, SelectBoosterScreenView> {
public:
    SelectBoosterScreenPresenter(const ScreenContext& context, IGameStateMachine& stateMachine)
        : WindowScreenPresenter(context), _stateMachine(stateMachine) {}

private:
    void OpenInternal() override;
    void CloseInternal() override;
    Engine::Task RevealSkipButton();
    Engine::Task Skip();

    IGameStateMachine& _stateMachine;
};

using SelectBoosterScreenFactory =
    ScreenPresenterFactory<SelectBoosterScreenData, SelectBoosterScreenPresenter,
                           SelectBoosterScreenView>;

}  // namespace Game
