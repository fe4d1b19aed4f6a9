/*
 * Lets a bot for the player's role play the running match. PlayMatch picks the bot, and Run drives
 * it from inside the condition that the session waits on, so asking whether the match is over also
 * makes the next move.
 */
#include "playtest/bot.h"

#include "playtest/fingers.h"
#include "playtest/hunter_bot.h"
#include "playtest/senses.h"
#include "playtest/session.h"
#include "playtest/victim_bot.h"
#include "units/player/player_service.h"

namespace Playtest {
namespace {

constexpr int FramesBetweenThoughts = 15;
constexpr float LongestMatch = 300.0f;

template <class Bot>
void Run(Session& session, Fingers& fingers, const std::function<bool()>& isEnough) {
    Senses senses;
    Bot bot(fingers, senses);
    int frame = 0;
    const auto isOver = [&] {
        if (!session.IsMatchRunning() || (isEnough && isEnough())) {
            return true;
        }
        senses.Watch();
        // Watching and acting happen at every call, but thinking at calls 0, 15, 30 and so on.
        if (frame++ % FramesBetweenThoughts == 0) {
            bot.Think();
        }
        bot.Act();
        return false;
    };
    const bool hasEnded = session.WaitUntil(isOver, LongestMatch);
    // Comes before the throw, so the stick is let go on a timeout as well.
    fingers.ReleaseStick();
    if (!hasEnded) {
        throw std::runtime_error("The match does not end");
    }
}

}  // namespace

void PlayMatch(Session& session, Fingers& fingers, const std::function<bool()>& isEnough) {
    if (!session.IsMatchRunning()) {
        throw std::runtime_error("No match is running, but " + session.State());
    }
    if (Session::Service<Game::IPlayerService>().IsHunter()) {
        Run<HunterBot>(session, fingers, isEnough);
    } else {
        Run<VictimBot>(session, fingers, isEnough);
    }
}

}  // namespace Playtest
