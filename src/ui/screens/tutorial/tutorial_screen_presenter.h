/*
 * Declares the presenter of the chapter tutorial dialog and the factory type that joins it to its
 * data and view. Opening shows the first step, the next-chapter button leads to the second, and
 * closing attempts the unlock.
 */
#pragma once

#include "flow/chapters/chapter_service.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/tutorial/tutorial_screen_data.h"
#include "ui/screens/tutorial/tutorial_screen_view.h"

namespace Game {

/// Leads the player to the second chapter, and unlocks it on closing.
class TutorialScreenPresenter final
    : public DialogScreenPresenter<TutorialScreenData, TutorialScreenView> {
public:
    TutorialScreenPresenter(const ScreenContext& context, IChapterService& chapterService)
        : DialogScreenPresenter(context), _chapterService(chapterService) {}

private:
    void OpenInternal() override;
    void CloseInternal() override;
    void NextChapterHandler();
    void ShowStep(std::size_t index);

    // Held by reference, so the service must outlive the presenter.
    IChapterService& _chapterService;
};

using TutorialScreenFactory =
    ScreenPresenterFactory<TutorialScreenData, TutorialScreenPresenter, TutorialScreenView>;

}  // namespace Game
