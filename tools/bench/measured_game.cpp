/*
 * Runs the whole game for a measurement and moves it from state to state through the playtest
 * driver. The constructor ends in the lobby, and a match then goes through Load, SkipBoosters,
 * Play and Leave in that order, since each starts from the state in which the one before ends. A
 * step that fails throws, while an error logged by the game ends the process.
 */
#include "bench/measured_game.h"

#include <cstdlib>
#include <iostream>

#include "app/launch.h"
#include "engine/canvas/screen.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/level_service.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/load_level_state.h"
#include "playtest/bot.h"

namespace Bench {

using namespace Game;

Engine::RuntimeSettings StrictSettings(const std::string& dataFolder) {
    const auto log = [](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Error) {
            std::cerr << "bench: the game logged an error: " << message << std::endl;
            // Leaves without running destructors or exit handlers, so the game is not torn down
            // from inside its own logging call.
            std::_Exit(1);
        }
    };
    return {
        .contentFolders = Engine::FindContentFolders(), .dataFolder = dataFolder, .logSink = log};
}

MeasuredGame::MeasuredGame(const std::string& dataFolder, std::function<void()> present)
    : _runtime(StrictSettings(dataFolder)),
      _driver(_runtime, std::cout, {.afterFrame = std::move(present)}) {
    Engine::Screen::Get().Resize(1280, 720);
    Launch(_runtime);
    _driver.Execute("lobby");
    Session().Service<ChaptersLevelsDataHolder>().UnlockAll();
}

std::vector<Level> AllLevels() {
    // This game is gone when the function returns, so the caller may start another.
    const MeasuredGame game("");
    return game.Levels();
}

std::vector<Level> MeasuredGame::Levels() const {
    std::vector<Level> levels;
    const std::vector<LevelsSet>& chapters = Playtest::Session::Service<LevelsSettings>().sets;
    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        for (std::size_t index = 0; index < chapters[chapter].levels.size(); ++index) {
            // Positions count from zero, as TrySetLevelData takes them: the third level of the
            // first chapter is {0, 2}.
            levels.push_back({chapters[chapter].levels[index].sceneName, int(chapter), int(index)});
        }
    }
    return levels;
}

void MeasuredGame::Load(const Level& level, GameMode role) {
    if (!Session().Service<ILevelService>().TrySetLevelData(role, level.chapter, level.index)) {
        throw std::runtime_error(level.name + " is locked");
    }
    // The level has to be chosen before this state is entered.
    Session().Service<IGameStateMachine>().Enter<LoadLevelState>();
    _driver.Execute("until SelectPowerUpState");
}

void MeasuredGame::SkipBoosters() {
    const auto hasBegun = [this] { return Session().State() == "StartGameState"; };
    // Taps again after every quarter of a second without the new state. A tap that finds no button
    // is no error, as the button may not be within reach yet.
    while (!Session().WaitUntil(hasBegun, 0.25f)) {
        _driver.GetFingers().TryTap("skipButton");
    }
}

void MeasuredGame::Play(std::optional<float> seconds) {
    _driver.Execute("until GameplayState");
    // The clock starts after the countdown, so `seconds` covers play alone. Without it the
    // condition stays false and the match runs to its end.
    const float start = Engine::Time::Unscaled();
    Playtest::PlayMatch(Session(), _driver.GetFingers(),
                        [&] { return seconds && Engine::Time::Unscaled() - start >= *seconds; });
}

void MeasuredGame::Leave() {
    _driver.Execute("lobby");
}

}  // namespace Bench
