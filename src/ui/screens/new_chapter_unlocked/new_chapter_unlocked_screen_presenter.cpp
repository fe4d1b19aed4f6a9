/*
 * Fills the dialog with the current chapter's picture and title, plays its entrance and lets a tap
 * close it only afterwards.
 */
#include "ui/screens/new_chapter_unlocked/new_chapter_unlocked_screen_presenter.h"

#include <cmath>

#include "foundation/extensions/animator_extensions.h"

namespace Game {
namespace {

constexpr Engine::AnimatorId SHOW_PARAM_NAME = "IsShow";
constexpr const char* SHOW_ANIMATOR_NAME = "Show";
constexpr const char* CHAPTER_TITLE_TEMPLATE = "{0} <br>Unlocked!";

}  // namespace

void NewChapterUnlockedScreenPresenter::OpenInternal() {
    DialogScreenPresenter::OpenInternal();
    const LevelsSet& settings = _chapters.CurrentChapterSettings();
    View().ChapterIcon().SetSprite(settings.unlockPresentationImage);
    View().ChapterText().SetText(Engine::Format(CHAPTER_TITLE_TEMPLATE, settings.title));

    Engine::Animator& animator = View().Animator();
    // The wait follows the animation's own length, so changing the clip needs no change here. It
    // is rounded to whole milliseconds: 1.25 seconds gives 1250.
    const float seconds = AnimatorExtensions::GetAnimationLength(animator, SHOW_ANIMATOR_NAME);
    animator.SetBool(SHOW_PARAM_NAME, true);
    // Not awaited: opening goes on while the wait runs.
    AllowClosingAfter(int(std::nearbyint(seconds * 1000.0f)));
}

void NewChapterUnlockedScreenPresenter::CloseInternal() {
    View().Animator().SetBool(SHOW_PARAM_NAME, false);
    DialogScreenPresenter::CloseInternal();
}

Engine::Task NewChapterUnlockedScreenPresenter::AllowClosingAfter(int milliseconds) {
    co_await Engine::DelayMilliseconds(milliseconds, UntilClosed());
    // Subscribed only after the wait, so earlier taps do nothing.
    WhileOpen(View().EventTrigger().OnClick.Subscribe(this, [this] { Close(); }));
}

}  // namespace Game
