#include "gameplay/tutorials/tutorial_controller.h"

#include <utility>

#include "engine/core/tween.h"
#include "gameplay/tutorials/tutorial_panels.h"

namespace Game {

void TutorialController::Initialize() {
    _infoDataStorage.emplace();
    const auto activateEnemies = [this] {
        if (_activateEnemies) {
            _activateEnemies();
        }
    };
    _steps = {
        {OnPanel(&TutorialPanel::ShowRotateCameraView),
         OnPanel(&TutorialPanel::HideRotateCameraView), "01_rotate_camera_completed"},
        {OnPanel(&TutorialPanel::ShowMovementView), OnPanel(&TutorialPanel::HideMovementView),
         "02_move_player_completed"},
        {activateEnemies, nullptr, "03_catchAllEnemies"},
    };
}

void TutorialController::Setup(TutorialPanel& panel, std::function<void()> activateEnemies) {
    _panel = panel;
    _activateEnemies = std::move(activateEnemies);
}

const TutorialStep* TutorialController::CurrentStep() const {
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
    ++_stepIndex;
    Engine::DelayedCall(*this, STEP_DELAY, [this] { EnterStep(); });
}

std::function<void()> TutorialController::OnPanel(void (TutorialPanel::*action)()) {
    return [this, action] {
        if (_panel) {
            (*_panel.*action)();
        }
    };
}

}  // namespace Game
