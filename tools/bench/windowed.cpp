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

/// For which the lobby is watched, long enough for the shaders that are left to compile behind
/// it, and then shown for a little longer before the window loses the focus.
constexpr auto LobbyTime = 1500ms;
constexpr auto LobbyLeftAlone = 2s;

/// Tells of the moment at which the lobby has been on the screen for the first time, and of the
/// longest frame in the time after, while nobody has touched it.
class LobbyWatcher final : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Loading) {
            return;
        }
        const double now = Cost::Now().wall;
        if (session && session->Shows("LobbyState")) {
            session.reset();
            onLobby();
            _lobbySince = now;
        } else if (_lobbySince && now - *_lobbySince < LobbyMilliseconds) {
            _longestFrame = std::max(_longestFrame, now - _lastFrame);
        } else if (_lobbySince) {
            _lobbySince.reset();
            onLobbyWatched(_longestFrame);
        }
        _lastFrame = now;
    }

    std::optional<Playtest::Session> session;
    std::function<void()> onLobby;
    std::function<void(double longestFrame)> onLobbyWatched;  ///< In milliseconds.

private:
    static constexpr double LobbyMilliseconds =
        std::chrono::duration<double, std::milli>(LobbyTime).count();

    std::optional<double> _lobbySince;
    double _lastFrame = 0.0;
    double _longestFrame = 0.0;
};

/// Takes the focus from the window, and later closes it. Gives the share of a core used between.
double PauseAndClose() {
    SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_Event quit{.type = SDL_QUIT};
    std::this_thread::sleep_for(LobbyLeftAlone);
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
            watcher.onLobbyWatched = [](double longestFrame) {
                Print("longest frame in the lobby's first 1.5 s", longestFrame, "ms");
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
