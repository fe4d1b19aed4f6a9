/*
 * Declares the presenter of the dialog for a new chapter, together with its factory. Opening
 * starts the entrance and a timed task, and that task enables closing by tap.
 */
#pragma once

#include "flow/chapters/chapters_levels_data_holder.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/new_chapter_unlocked/new_chapter_unlocked_screen_data.h"
#include "ui/screens/new_chapter_unlocked/new_chapter_unlocked_screen_view.h"

namespace Game {

/// Celebrates the chapter that was just unlocked. A tap closes it, once it has come in.
class NewChapterUnlockedScreenPresenter final
    : public DialogScreenPresenter<NewChapterUnlockedScreenData, NewChapterUnlockedScreenView> {
public:
    NewChapterUnlockedScreenPresenter(const ScreenContext& context,
                                      const ChaptersLevelsDataHolder& chapters)
        : DialogScreenPresenter(context), _chapters(chapters) {}

private:
    void OpenInternal() override;
    void CloseInternal() override;
    Engine::Task AllowClosingAfter(int milliseconds);

    // Not owned. It is read on opening, so the new chapter has to be the current one by then; the
    // lobby opens this dialog only after unlocking has succeeded.
    const ChaptersLevelsDataHolder& _chapters;
};

using NewChapterUnlockedScreenFactory =
    ScreenPresenterFactory<NewChapterUnlockedScreenData, NewChapterUnlockedScreenPresenter,
                           NewChapterUnlockedScreenView>;

}  // namespace Game
