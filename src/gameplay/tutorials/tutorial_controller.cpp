/*
 * Runs the tutorial as a list of steps with enter and exit actions. `Initialize` builds the list,
 * `Setup` supplies the panel and the enemy callback, and callers then move on through `EnterStep`
 * and `NextStep`. Completion of a part is saved separately, through the data storage.
 */
#include "gameplay/tutorials/tutorial_controller.h"

#include <utility>

#include "engine/core/tween.h"
#include "gameplay/tutorials/tutorial_panels.h"

namespace Game {

void TutorialController::Initialize() {
    // Created here because its constructor reads the saves. `Complete` and `NextPart` throw if
    // called earlier, since `value()` finds nothing.
    _infoDataStorage.emplace();
    _steps = {
        {[this] { FirstStepEnter(); }, [this] { FirstStepExit(); }, "01_rotate_camera_completed"},
        {[this] { SecondStepEnter(); }, [this] { SecondStepExit(); }, "02_move_player_completed"},
        {[this] { ThirdStepEnter(); }, [this] { ThirdStepExit(); }, "03_catchAllEnemies"},
    };
}

void TutorialController::Setup(TutorialPanel& panel, std::function<void()> activateEnemies) {
    _panel = panel;
    _activateEnemies = std::move(activateEnemies);
}

const TutorialStep* TutorialController::CurrentStep() const {
    // With three steps, index 3 gives null, and entering or leaving then does nothing.
    return _stepIndex < _steps.size() ? &_steps[_stepIndex] : nullptr;
}

void TutorialController::EnterStep() {
    if (const TutorialStep* step = CurrentStep(); step && step->EnterAction) {
        step->EnterAction();
    }
}

void TutorialController::ExitStep() {
    if (const TutorialStep* step = CurrentStep(); step && step->ExitAction) {
        step->ExitAction();
    }
}

void TutorialController::NextStep() {
    ExitStep();
    // The index moves at once, so during the delay `CurrentStep` already names a step whose enter
    // action has not run.
    ++_stepIndex;
    Engine::DelayedCall(*this, STEP_DELAY, [this] { EnterStep(); });
}

void TutorialController::FirstStepEnter() {
    OnPanel(&TutorialPanel::ShowRotateCameraView);
}

void TutorialController::FirstStepExit() {
    OnPanel(&TutorialPanel::HideRotateCameraView);
}

void TutorialController::SecondStepEnter() {
    OnPanel(&TutorialPanel::ShowMovementView);
}

void TutorialController::SecondStepExit() {
    OnPanel(&TutorialPanel::HideMovementView);
}

void TutorialController::ThirdStepEnter() {
    if (_activateEnemies) {
        _activateEnemies();
    }
}

void TutorialController::OnPanel(void (TutorialPanel::*action)()) {
    if (_panel) {
        (*_panel.*action)();
    }
}

}  // namespace Game
