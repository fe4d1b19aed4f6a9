/*
 * Offers the second chapter through a tutorial dialog once that chapter can be unlocked, the
 * wallet holds at least five keys and no such dialog is open. Completion is a saved property set
 * by the next chapter unlock, so TryActivate stays quiet from then on.
 */
#include "gameplay/tutorials/unlock_new_chapter_tutorial.h"

#include "flow/chapters/chapter_service.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/wallet/player_data_storage.h"
#include "foundation/saves/data_saver.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/tutorial/tutorial_screen_data.h"

namespace Game {

void UnlockNewChapterTutorial::TryActivate() {
    if (CanShow() && !IsCompleted()) {
        Activate();
    }
}

bool UnlockNewChapterTutorial::CanShow() const {
    return _chapters.CanUnlockSecondChapter() &&
           _wallet.GetValue(ConsumableType::Key) >= TARGET_KEY_COUNT &&
           !_screensService.IsOpened<TutorialScreenData>();
}

bool UnlockNewChapterTutorial::IsCompleted() const {
    return DataSaver::GetIntProperty(IS_COMPLETED_KEY) == 1;
}

void UnlockNewChapterTutorial::Activate() {
    // Activation can happen more than once before completion; dropping the earlier subscription
    // keeps one unlock from running CompleteTutorial twice.
    _chapterUnlocked.Dispose();
    _chapterUnlocked = _chapterService.OnChapterUnlocked.Subscribe(
        this, &UnlockNewChapterTutorial::CompleteTutorial);
    _screensService.OpenScreen(TutorialScreenData());
}

void UnlockNewChapterTutorial::CompleteTutorial() {
    DataSaver::SaveProperty(IS_COMPLETED_KEY, 1);
}

}  // namespace Game
