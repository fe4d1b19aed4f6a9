/*
 * Carries out a script of playtest commands, one line at a time. Execute splits the line into
 * words, finds the command in a table, checks the number of arguments and runs it on the session
 * and fingers that the commands share. State therefore carries over: a stick held by one line
 * stays held while later lines wait. Whatever goes wrong is thrown as an exception, and the caller
 * decides whether to go on.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "playtest/bot.h"
#include "playtest/controls.h"
#include "playtest/menus.h"
#include "playtest/monkey.h"

namespace Playtest {
namespace {

using namespace Engine;

float Number(const std::string& word) {
    const std::optional<double> number = ParseNumber(word);
    // Infinity and NaN are refused too: a NaN would make the comparisons in Holds meaningless, and
    // an infinite wait would not end.
    if (!number || !std::isfinite(*number)) {
        throw std::runtime_error(Format("\"{0}\" is no number", word));
    }
    return float(*number);
}

bool Holds(const Json& actual, const std::string& relation, const std::string& expected) {
    // These two search a list of strings for a part of the text, so "Lobby" is found in
    // "LobbyState". On an empty list "has" fails and "lacks" holds.
    if (relation == "has" || relation == "lacks") {
        const auto mentions = [&](const Json& item) {
            return item.AsString().find(expected) != std::string::npos;
        };
        return std::any_of(actual.AsArray().begin(), actual.AsArray().end(), mentions) ==
               (relation == "has");
    }
    // Strings compare letter by letter, so "10" comes before "9". Numbers are narrowed to float on
    // both sides, as otherwise a 0.1 held as double would differ from the 0.1 that Number returns.
    const std::partial_ordering order = actual.IsString()
                                            ? actual.AsString() <=> expected
                                            : float(actual.AsNumber()) <=> Number(expected);
    const std::map<std::string, bool> outcomes = {
        {"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
        {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0},
    };
    // Looked up first, so that a mistyped relation is reported as such and not as a failed
    // expectation.
    if (!outcomes.contains(relation)) {
        throw std::runtime_error(Format("\"{0}\" is no comparison", relation));
    }
    return outcomes.at(relation);
}

}  // namespace

Driver::Driver(Runtime& runtime, std::ostream& output, Options options)
    : _session(runtime, options.drawsEveryFrame, std::move(options.afterFrame)),
      _random(options.seed),
      _output(output) {}

std::vector<std::string> Driver::Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A # starts a comment only where a word could begin, so a#b stays one word. Quotes keep
    // blanks together: tap "a b" # note gives the two words tap and a b.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

void Driver::Execute(const std::string& line) {
    struct Command {
        std::string_view name;
        std::size_t fewestArguments;
        std::size_t mostArguments;
        std::function<void()> run;
    };

    const std::vector<std::string> words = Words(line);
    // Blank lines and lines with nothing but a comment are valid and do nothing.
    if (words.empty()) {
        return;
    }
    const Arguments arguments(words.begin() + 1, words.end());
    // The functions index `arguments` without a check of their own, so the limits beside each name
    // must cover what it reads. An argument that may be left out, as the second of "until", has to
    // be tested for by its method.
    const Command commands[] = {
        {"wait", 1, 1, [&] { _session.Wait(Number(arguments[0])); }},
        {"until", 1, 2, [&] { Until(arguments); }},
        {"tap", 1, 1, [&] { Tap(arguments); }},
        {"stick", 2, 2, [&] { Stick(arguments); }},
        {"look", 2, 2, [&] { Look(arguments); }},
        {"lobby", 0, 0, [&] { GoToLobby(_session, _fingers); }},
        {"play", 3, 3, [&] { Play(arguments); }},
        {"autoplay", 0, 0, [&] { PlayMatch(_session, _fingers); }},
        {"win", 3, 3, [&] { Win(arguments); }},
        {"idle", 0, 0, [&] { Idle(); }},
        {"monkey", 1, 1, [&] { RunMonkey(_session, _fingers, _random, Number(arguments[0])); }},
        {"pause", 0, 0, [&] { _session.GetRuntime().SetPaused(true); }},
        {"resume", 0, 0, [&] { _session.GetRuntime().SetPaused(false); }},
        {"screenshot", 1, 1, [&] { _session.Screenshot(arguments[0]); }},
        {"status", 0, 0, [&] { _output << _session.Status().Dump() << std::endl; }},
        {"expect", 3, 3, [&] { Expect(arguments); }},
    };
    for (const Command& command : commands) {
        if (command.name == words[0]) {
            if (arguments.size() < command.fewestArguments ||
                arguments.size() > command.mostArguments) {
                throw std::runtime_error("Wrong number of arguments");
            }
            command.run();
            return;
        }
    }
    throw std::runtime_error("There is no such command");
}

void Driver::Until(const Arguments& arguments) {
    // Two minutes unless the line says otherwise.
    const float seconds = arguments.size() > 1 ? Number(arguments[1]) : 120.0f;
    if (!_session.WaitUntil([&] { return _session.Shows(arguments[0]); }, seconds)) {
        throw std::runtime_error(
            Format("Still {0} {1}", _session.State(), ToJson(_session.Screens()).Dump()));
    }
}

void Driver::Tap(const Arguments& arguments) {
    if (!_fingers.TryTap(arguments[0])) {
        // The tap fails alike for a missing and for a covered control, so the controls are
        // searched again to tell which it was.
        throw std::runtime_error(FindControls(arguments[0]).empty() ? "No such control is visible"
                                                                    : "The control is covered");
    }
}

void Driver::Stick(const Arguments& arguments) {
    const Vec2 axes{Number(arguments[0]), Number(arguments[1])};
    // Zero on both axes lets go, which makes "stick 0 0" the way to stop walking.
    if (axes == Vec2::Zero) {
        _fingers.ReleaseStick();
    } else if (!_fingers.HoldStick(axes)) {
        throw std::runtime_error("There is no stick to hold");
    }
    // Runs a frame, so the game gets to see the touch before the next command changes it.
    _session.Step();
}

void Driver::Look(const Arguments& arguments) {
    if (!_fingers.Look({Number(arguments[0]), Number(arguments[1])})) {
        throw std::runtime_error("There is no look area to drag");
    }
    _session.Step();
}

void Driver::Play(const Arguments& arguments) {
    if (arguments[2] != "victim" && arguments[2] != "hunter") {
        throw std::runtime_error("The role is victim or hunter");
    }
    // Scripts count from one and the game from zero: "play 1 3 hunter" passes on 0 and 2.
    StartLevel(_session, _fingers, RoundToInt(Number(arguments[0]) - 1.0f),
               RoundToInt(Number(arguments[1]) - 1.0f),
               arguments[2] == "hunter" ? Game::GameMode::Hunter : Game::GameMode::Victim);
}

// The bot may lose, so a loss leads to another try. An exception, such as a match that does not
// end, is not counted as a loss and leaves at once.
void Driver::Win(const Arguments& arguments) {
    constexpr int MostTries = 12;
    for (int tries = 0; tries < MostTries; ++tries) {
        // Needed before each try, because a lost match leaves the game at its result.
        GoToLobby(_session, _fingers);
        Play(arguments);
        PlayMatch(_session, _fingers);
        if (_session.Shows("VictoryState")) {
            return;
        }
    }
    throw std::runtime_error(Format("The bot lost {0} times", MostTries));
}

void Driver::Idle() {
    // A stick held by an earlier command would otherwise keep the player walking.
    _fingers.ReleaseStick();
    if (!_session.WaitUntil([&] { return !_session.IsMatchRunning(); }, 120.0f)) {
        throw std::runtime_error("The match does not end");
    }
}

void Driver::Expect(const Arguments& arguments) {
    const Json status = _session.Status();
    const Json* actual = status.Find(arguments[0]);
    if (!actual) {
        throw std::runtime_error("The status has no such member");
    }
    // A false comparison throws with the actual value, so the message shows what the status held.
    if (!Holds(*actual, arguments[1], arguments[2])) {
        throw std::runtime_error("It is " + actual->Dump());
    }
}

}  // namespace Playtest
