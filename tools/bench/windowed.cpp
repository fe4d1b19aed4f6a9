#include <future>
#include <thread>

#include <SDL.h>

#include "app/launch.h"
#include "bench/measure.h"
#include "bench/measured_game.h"
#include "bench/sections.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/host.h"
#include "engine/platform/window.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// Tells of the moment at which the lobby has been on the screen for the first time.
class LobbyWatcher final : public System {
public:
    void Step(Phase phase) override {
        if (phase == Phase::Loading && session && session->Shows("LobbyState")) {
            session.reset();
            onLobby();
        }
    }

    std::optional<Playtest::Session> session;
    std::function<void()> onLobby;
};

/// Takes the focus from the window, and later closes it. Gives the share of a core used between.
double PauseAndClose() {
    SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_Event quit{.type = SDL_QUIT};
    std::this_thread::sleep_for(1s);
    SDL_PushEvent(&focusLost);
    std::this_thread::sleep_for(1s);
    const Cost cost = Measure([] { std::this_thread::sleep_for(3s); });
    SDL_PushEvent(&quit);
    return cost.processor / cost.wall;
}

}  // namespace

void MeasureStart(const std::string& dataFolder) {
    PrintHeading("In a window: starting and pausing");
    std::future<double> pausedShare;
    RunInWindow(
        {.title = "Bench", .dataFolder = dataFolder, .isOffline = true}, [&](Runtime& runtime) {
            Game::Launch(runtime);
            LobbyWatcher& watcher = Use<LobbyWatcher>();
            watcher.session.emplace(runtime, false, nullptr);
            watcher.onLobby = [&] {
                PrintAtMost("start to lobby", SecondsSinceProcessStart(), 2.0, "s");
                Print("processor time of the main thread", Cost::Now().mainThread / 1e3, "s");
                pausedShare = std::async(std::launch::async, PauseAndClose);
            };
        });
    PrintAtMost("paused, of one core", 100.0 * pausedShare.get(), 1.0, "%");
}

void MeasureWindowMemory(const std::string& dataFolder) {
    constexpr int FramesForEachPicture = 20;
    PrintHeading("In a window, with sound: a match in each level");
    Window window("Bench", 1280, 720);
    bool isStarted = false;
    MeasuredGame game(dataFolder, [&] {
        if (!isStarted || Time::FrameCount() % FramesForEachPicture == 0) {
            window.Draw();
        }
    });
    AudioSystem::Get().SetDevice(AudioDevice::OpenSpeakers());
    isStarted = true;
    for (const Level& level : game.Levels()) {
        game.Load(level, level.index % 2 == 0 ? Game::GameMode::Victim : Game::GameMode::Hunter);
        game.SkipBoosters();
        game.Play();
        game.Leave();
    }
    PrintAtMost("peak memory", PeakMemoryInMiB(), 250.0, "MiB");
}

}  // namespace Bench
