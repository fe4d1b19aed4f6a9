#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace Engine {

/// Everything that a game takes from outside, apart from input.
struct RuntimeSettings {
    std::vector<std::string> contentFolders;  ///< Earlier ones hide later ones.
    std::string dataFolder;                   ///< Empty: nothing is stored.
    std::uint64_t seed = 1;
    WallClock wallClock = WallClock::Simulated({2030, 1, 7});
    bool isOffline = true;
    LogSink logSink;
};

/// One running game. It needs no window, GL or sound device, and the same settings and input give
/// the same game. Only one exists at a time; its destruction is the game's quitting.
class Runtime {
public:
    /// A longer frame counts as this long, so that a stall does not jump the game ahead.
    static constexpr double LongestFrame = 0.25;

    explicit Runtime(RuntimeSettings settings);
    ~Runtime();

    /// The parent of the main scene's container: where the host binds what the game runs on.
    Container& RootContainer();

    /// Runs one frame, `realSeconds` after the last. While paused, only real time passes.
    void Step(double realSeconds);
    /// The app loses or regains the foreground.
    void SetPaused(bool isPaused);

private:
    void RunFixedSteps(Clock& clock);

    SystemRegistry _systems;
    std::int64_t _fixedStepCount = 0;
};

/// The folders that hold the shipped content, found from where the program lies.
std::vector<std::string> FindContentFolders();

}  // namespace Engine
