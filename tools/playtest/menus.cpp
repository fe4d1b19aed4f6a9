/*
 * Finds a way through the menus by looking at what is on the screen and tapping in answer, with no
 * fixed route. Persist drives nearly all of it: it repeats one small step until a condition holds,
 * so a tap that misses or comes too early is simply made up for by the next. GoToLobby has to
 * succeed before StartLevel, which picks the chapter, then the level, then the role, and waits
 * until the match runs. Failures come out as exceptions that say what could not be reached.
 */
#include "playtest/menus.h"

#include <algorithm>

#include "engine/canvas/screen.h"
#include "engine/core/time.h"
#include "flow/chapters/chapter_service.h"
#include "playtest/bot.h"
#include "playtest/controls.h"
#include "playtest/fingers.h"
#include "playtest/session.h"
#include "ui/screens/lobby/items_scroll_view.h"
#include "ui/widgets/play_button_view.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr float Pause = 0.25f;  // Seconds between two looks at the screen.

// The order of the names is their priority: the first control that can be touched gets the tap and
// the rest are left alone. If none can, nothing happens.
void TapFirstOf(Fingers& fingers, std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
        if (fingers.TryTap(control)) {
            return;
        }
    }
}

/// The booster tutorial holds time still and covers all of the HUD but the booster that it
/// explains, until that is tapped.
bool IsHeldByTutorial(const Session& session) {
    // The whole list is compared, so a further screen over the HUD makes this false.
    return session.IsMatchRunning() && Time::Scale() == 0.0f &&
           session.Screens() == std::vector<std::string>{"HUDScreenData"};
}

bool TryTapExplainedBooster(Fingers& fingers) {
    constexpr int Boosters = 3;  // In the HUD's row, for either role.
    for (int booster = 0; booster < Boosters; ++booster) {
        // Tries `buttons:0` to `buttons:2`. The tutorial covers the others, for which TryTap
        // returns false, so the tap lands on the one it explains.
        if (fingers.TryTap(Format("buttons:{0}", booster))) {
            return true;
        }
    }
    return false;
}

bool IsInBareLobby(const Session& session) {
    // The settings button can be touched only when nothing covers it, which tells the bare lobby
    // from one under a pop-up.
    return session.Screens() == std::vector<std::string>{"LobbyScreenData"} &&
           FindTouchPoint("settingsButton");
}

/// Repeats `step` until `isThere`; throws if it gets nowhere.
void Persist(Session& session, const std::function<bool()>& isThere,
             const std::function<void()>& step, const std::string& goal) {
    // With a quarter of a second after each step, this allows 100 seconds of waiting, besides the
    // time that the steps take. The goal is tested first, so nothing is tapped when it is already
    // reached.
    constexpr int MostSteps = 400;
    for (int steps = 0; !isThere(); ++steps) {
        if (steps == MostSteps) {
            throw std::runtime_error(Format("Cannot get to {0} from {1} {2}", goal, session.State(),
                                            ToJson(session.Screens()).Dump()));
        }
        step();
        session.Wait(Pause);
    }
}

void ScrollTo(Session& session, Fingers& fingers, int level) {
    auto* carousel = FindObjectOfType<Game::ItemsScrollView>();
    if (!carousel) {
        throw std::runtime_error("The chapter is locked");
    }
    const auto swipe = [&] {
        // Dragging left brings up higher levels: from level 1 to level 4 the finger moves in the
        // negative direction, again and again, until the selected index matches.
        const float direction = level > carousel->SelectedItemIndex() ? -1.0f : 1.0f;
        const float distance = direction * 220.0f * Screen::Get().CanvasScale();
        // The finger moves for 12 frames and rests for 15, so the carousel does not coast past the
        // level. The distance is in canvas units, scaled to pixels.
        fingers.Drag(FindTouchPoint(carousel->GetObject()).value(), {distance, 0.0f}, 12, 15);
        session.Wait(Pause);
    };
    Persist(session, [&] { return carousel->SelectedItemIndex() == level; }, swipe, "the level");
}

void TapPlay(Fingers& fingers, Game::GameMode role) {
    for (const auto* button : FindObjectsOfType<Game::PlayButtonView>()) {
        // Passes over buttons that are covered or off the screen, even if their role is the right
        // one.
        if (const auto point = FindTouchPoint(button->GetObject());
            point && button->Role() == role) {
            fingers.TapAt(*point);
            return;
        }
    }
    throw std::runtime_error("There is no play button to tap");
}

}  // namespace

void GoToLobby(Session& session, Fingers& fingers) {
    // A stick held since an earlier command would otherwise stay pressed all the way through the
    // menus.
    fingers.ReleaseStick();
    const auto moveOn = [&] {
        // Comes before the match is played on, because a tutorial that holds time still has to be
        // answered first.
        if (IsHeldByTutorial(session) && TryTapExplainedBooster(fingers)) {
            return;
        }
        if (session.IsMatchRunning() && FindTouchPoint("rotationJoystick")) {
            // Ends early when a tutorial sets in, so that the next step can tap its booster.
            PlayMatch(session, fingers, [&] { return IsHeldByTutorial(session); });
        } else if (session.Shows("TutorialScreenData")) {
            TapFirstOf(fingers, {"unlockChapterButton", "nextChapterButton"});
        } else {
            TapFirstOf(fingers, {"acceptButton", "closeButton", "noThanksButton", "menuButton",
                                 "skipButton", "backButton", "backgroundTrigger", "eventTrigger"});
        }
    };
    Persist(session, [&] { return IsInBareLobby(session); }, moveOn, "the lobby");
}

void StartLevel(Session& session, Fingers& fingers, int chapter, int level, Game::GameMode role) {
    if (!IsInBareLobby(session)) {
        throw std::runtime_error("A level can be started only from the bare lobby");
    }
    const auto& chapters = Session::Service<Game::IChapterService>();
    const auto turnPage = [&] {
        // The result can be ignored: a tap that fails is tried again in the next step. From
        // chapter 0 to 2 this taps `nextChapterButton` until the index is 2.
        fingers.TryTap(chapter > chapters.CurrentChapterIndex() ? "nextChapterButton"
                                                                : "prevChapterButton");
    };
    Persist(
        session, [&] { return chapters.CurrentChapterIndex() == chapter; }, turnPage,
        "the chapter");
    ScrollTo(session, fingers, level);
    TapPlay(fingers, role);
    // The tap has already stepped some frames, so a state that is still the lobby's means that the
    // button led nowhere.
    if (session.State() == "LobbyState") {
        throw std::runtime_error("The level is locked");
    }
    // Taps away whatever can be skipped before the match, then waits for the countdown, during
    // which the match does not run yet.
    Persist(
        session, [&] { return session.State() == "StartGameState"; },
        [&] { fingers.TryTap("skipButton"); }, "the match");
    if (!session.WaitUntil([&] { return session.IsMatchRunning(); }, 30.0f)) {
        throw std::runtime_error("The countdown does not end");
    }
}

}  // namespace Playtest
