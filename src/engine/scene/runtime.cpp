/*
 * Starts, steps and ends a game. The constructor hands the settings to the shared services, Step
 * moves the clock and then runs the systems phase by phase, and the destructor stops them. Fixed
 * steps run between input and update, on a clock that is set to their own time.
 */
#include "engine/scene/runtime.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/fixed_step.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/scene/content.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr const char* StartCountKey = "engine.start_count";

int CountStart(Preferences& preferences) {
    const int earlier = preferences.GetInt(StartCountKey);
    // A negative stored count is taken as 0, and the upper bound keeps the + 1 from overflowing:
    // at the largest int the count stays there.
    const int count = std::clamp(earlier, 0, std::numeric_limits<int>::max() - 1) + 1;
    preferences.SetInt(StartCountKey, count);
    // Saved at once, so the start counts even if the game never quits properly.
    preferences.Save();
    return count;
}

}  // namespace

Runtime::Runtime(RuntimeSettings settings) {
    Log::SetSink(std::move(settings.logSink));
    Use<Clock>().wall = std::move(settings.wallClock);
    Random::Seed(settings.seed);
    Content::Get().SetFolders(std::move(settings.contentFolders));
    // Before the folder is moved away below, and before CountStart reads from the preferences.
    Preferences::Get().Open(settings.dataFolder);

    Application& application = Application::Get();
    application.dataFolder = std::move(settings.dataFolder);
    application.isOffline = settings.isOffline;
    application.startCount = CountStart(Preferences::Get());
    World::Get();
}

Runtime::~Runtime() {
    Guarded([] { Application::Get().OnQuit(); });
    _systems.Stop();
    Guarded([] { World::Get().Clear(); });
    _systems.Stop();  // Whatever the last callbacks have started.
    // Last, to keep what the callbacks above have set.
    Preferences::Get().Save();
}

Container& Runtime::RootContainer() {
    return World::Get().RootContainer();
}

void Runtime::Step(double realSeconds) {
    Clock& clock = Use<Clock>();
    clock.real += realSeconds;
    if (Application::Get().isPaused) {
        return;
    }
    // A frame of 0.4 s counts as 0.25 s and a negative one as 0. At scale 0.5, game time then
    // gains 0.125 s, while `real` has gained the full 0.4.
    const double frameTime = std::clamp(realSeconds, 0.0, LongestFrame);
    ++clock.frame;
    clock.unscaled += frameTime;
    clock.unscaledDelta = float(frameTime);
    clock.game += frameTime * clock.scale;
    clock.delta = float(frameTime * clock.scale);

    const Preferences::Batch saves;
    _systems.Step(Phase::Loading);
    _systems.Step(Phase::Input);
    RunFixedSteps(clock);
    for (int phase = int(Phase::Update); phase <= int(Phase::EndOfFrame); ++phase) {
        _systems.Step(Phase(phase));
    }
}

void Runtime::SetPaused(bool isPaused) {
    Application& application = Application::Get();
    // Setting the same state again neither calls back nor saves.
    if (std::exchange(application.isPaused, isPaused) != isPaused) {
        Guarded([&] { application.OnPause(isPaused); });
        Preferences::Get().Save();
    }
}

void Runtime::RunFixedSteps(Clock& clock) {
    // Keeps a step that is due exactly at the frame's end from slipping to the next frame by
    // rounding.
    constexpr double Tolerance = 1e-9;
    const double frameTime = clock.game;
    const float frameDelta = clock.delta;
    FixedStep& step = FixedStep::Get();
    // Catches up with the frame: with steps due at 0.02, 0.04 and 0.06 s, a frame ending at 0.05
    // runs the first two. The count only grows, so no step runs twice.
    while (step.TimeOfNext(_fixedStepCount + 1) <= frameTime + Tolerance) {
        clock.game = step.TimeOfNext(++_fixedStepCount);
        clock.delta = step.Length();
        _systems.Step(Phase::FixedUpdate);
        _systems.Step(Phase::Physics);
    }
    // The later phases need the frame's own time again.
    clock.game = frameTime;
    clock.delta = frameDelta;
}

std::vector<std::string> FindContentFolders() {
    // The build puts what it copies, such as fonts, into a content folder of its own beside bin/.
    std::vector<std::string> folders;
    std::error_code error;
    // If the link cannot be read, the path is empty and so is the result.
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", error);
    while (at.has_relative_path()) {
        at = at.parent_path();
        // Climbs from the program's folder towards the root, so nearer folders come first and hide
        // farther ones. The climb ends at the one with project.json.
        if (std::filesystem::is_directory(at / "content", error)) {
            folders.push_back(at / "content");
            if (std::filesystem::exists(at / "content/project.json", error)) {
                break;
            }
        }
    }
    return folders;
}

}  // namespace Engine
