#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/measure.h"
#include "engine/core/system.h"
#include "gameplay/game_mode.h"
#include "playtest/driver.h"

namespace Bench {

struct Level {
    std::string name;
    int chapter = 0;
    int index = 0;
};

/// In the order of play. No game may be running: this one starts a game of its own to ask.
std::vector<Level> AllLevels();

/// Tells the game's own share of the time from the bot's, which thinks between the frames.
class FrameClock final : public Engine::System {
public:
    void Step(Engine::Phase phase) override {
        if (phase == Engine::Phase::Loading) {
            _start = Cost::Now();
        }
    }

    /// When the runtime began the frame that it is in, or last ran.
    Cost FrameStart() const { return _start; }
    Cost SinceFrameStart() const { return Cost::Now() - _start; }

private:
    Cost _start = Cost::Now();
};

/// The real content, and a log that ends the program at the first error.
Engine::RuntimeSettings StrictSettings(const std::string& dataFolder);

/// The whole game at 1280x720 on the simulated clock, in the lobby, with every level unlocked.
class MeasuredGame {
public:
    /// `present` is called after every frame, to draw it or not.
    explicit MeasuredGame(const std::string& dataFolder, std::function<void()> present = {});

    /// All levels of this game, in the order of play.
    std::vector<Level> Levels() const;

    /// From the lobby, until the level is set up and the boosters are on offer.
    void Load(const Level& level, Game::GameMode role);
    /// Declines the boosters; the countdown begins.
    void SkipBoosters();
    /// The bot plays from the countdown to the end of the match, or for so many seconds.
    void Play(std::optional<float> seconds = {});
    /// From a result to the lobby.
    void Leave();

    Playtest::Session& Session() { return _driver.GetSession(); }

private:
    Engine::Runtime _runtime;
    Playtest::Driver _driver;
};

}  // namespace Bench
