/*
 * Walks the player through a two-step dialog. The first button advances the chapter service and
 * brings up the second step, whose button closes the dialog; closing then tries the unlock and, if
 * it succeeds, queues the screen that announces the new chapter.
 */
#include "ui/screens/tutorial/tutorial_screen_presenter.h"

#include "ui/screens/new_chapter_unlocked/new_chapter_unlocked_screen_data.h"

namespace Game {
namespace {

constexpr std::size_t FIRST_STEP = 0;
constexpr std::size_t SECOND_STEP = 1;

}  // namespace

void TutorialScreenPresenter::OpenInternal() {
    DialogScreenPresenter::OpenInternal();
    WhileOpen(View().NextChapterButton().OnClick.Subscribe(
        this, &TutorialScreenPresenter::NextChapterHandler));
    WhileOpen(View().UnlockChapterButton().OnClick.Subscribe(this, [this] { Close(); }));
    ShowStep(FIRST_STEP);
}

// The unlock is tied to closing and not to the button, so another way of closing the dialog
// attempts it too.
void TutorialScreenPresenter::CloseInternal() {
    DialogScreenPresenter::CloseInternal();
    if (_chapterService.TryUnlockNextChapter()) {
        SetNext(NewChapterUnlockedScreenData());
    }
}

void TutorialScreenPresenter::NextChapterHandler() {
    _chapterService.NextChapter();
    ShowStep(SECOND_STEP);
}

// Hides all steps before showing one, so it works from whatever state the view was left in. It
// throws std::out_of_range if the view has no step at that index.
void TutorialScreenPresenter::ShowStep(std::size_t index) {
    for (const auto& step : View().Steps()) {
        step->SetActive(false);
    }
    View().Steps().at(index)->SetActive(true);
}

}  // namespace Game
