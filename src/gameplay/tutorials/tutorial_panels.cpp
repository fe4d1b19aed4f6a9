/*
 * Binds the two tutorial panels to their scene objects and switches those on and off. Clicks on
 * the chapter panel's buttons leave as signals and do not change the step shown.
 */
#include "gameplay/tutorials/tutorial_panels.h"

#include "ui/controls/button.h"

namespace Game {

void TutorialPanel::Describe(Engine::Fields& fields) {
    fields.Required("rotateCameraView", _rotateCameraView);
    fields.Required("movementView", _movementView);
    fields("victimStartText", victimStartText);
    fields("victimLastTaskText", victimLastTaskText);
    fields("hunterStartText", hunterStartText);
    fields("hunterLastTaskText", hunterLastTaskText);
}

void TutorialPanel::Show() {
    // Hints left on from an earlier showing are cleared before the panel becomes visible.
    HideRotateCameraView();
    HideMovementView();
    GetObject().SetActive(true);
}

void TutorialPanel::SetShown(const Engine::Handle<Engine::SceneObject>& view, bool isShown) {
    if (view) {
        view->SetActive(isShown);
    }
}

void UnlockNewChapterTutorialPanel::Describe(Engine::Fields& fields) {
    fields.Required("nextChapterButton", _nextChapterButton);
    fields.Required("unlockChapterButton", _unlockChapterButton);
    fields.Required("steps", _steps);
}

void UnlockNewChapterTutorialPanel::Awake() {
    _nextChapterButton->SetClickHandler([this] { OnNextChapterChanged(); });
    _unlockChapterButton->SetClickHandler([this] { OnChapterUnlocked(); });
}

void UnlockNewChapterTutorialPanel::ShowStep(std::size_t index) {
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        // Index 1 turns the first hint off and the second on, so two hints never stay on together.
        _steps[i]->SetActive(i == index);
    }
}

}  // namespace Game
