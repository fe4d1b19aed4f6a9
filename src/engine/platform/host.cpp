/*
 * Sets up the window, the runtime and the devices, lets the caller launch the game, and then runs
 * frames until the window is closed. Each frame waits, reads events, updates the pause from the
 * window's state, steps the runtime and draws if needed. A separate helper picks the folder for
 * the user's data.
 */
#include "engine/platform/host.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/haptics.h"
#include "engine/platform/window.h"
#include "engine/render/texture.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

constexpr int BackgroundFrameRate = 15;
constexpr int DefaultFrameRate = 60;

void RunFrames(Runtime& runtime, Window& window) {
    FramePacer pacer;
    while (!window.IsClosed()) {
        const int target = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : DefaultFrameRate;
        double seconds = pacer.Wait(window.IsInForeground() ? target : BackgroundFrameRate);
        if (!window.IsInForeground()) {
            // The runtime is still paused here and takes the whole wait, leaving 0 for the step
            // below. If the events now bring the window to the front, the game does not jump ahead
            // by the time spent waiting.
            runtime.Step(std::exchange(seconds, 0.0));  // This wait still belongs to the pause.
        }
        window.ReadEvents();
        runtime.SetPaused(!window.IsInForeground());
        runtime.Step(seconds);
        if (window.IsInForeground() || window.NeedsDrawing()) {
            window.Draw();
        }
    }
}

}  // namespace

void RunInWindow(const HostSettings& settings, const std::function<void(Runtime&)>& launch) {
    // Declared before the runtime, so it is destroyed after it.
    Window window(settings.title, settings.width, settings.height);
    Runtime runtime({.contentFolders = FindContentFolders(),
                     .dataFolder = settings.dataFolder,
                     .seed = std::random_device{}(),
                     .wallClock = WallClock::OfDevice(),
                     .isOffline = settings.isOffline});
    // Checked before `launch`, which may need the content.
    if (!Content::Get().Exists("project.json")) {
        throw std::runtime_error("The game's content folder was not found above the program.");
    }
    if (!settings.icon.empty()) {
        window.SetIcon(*Texture::Load(settings.icon));
    }
    AudioSystem::Get().SetDevice(AudioDevice::OpenSpeakers());
    Haptics::Get().OpenDevice();
    window.ReadEvents();
    launch(runtime);
    RunFrames(runtime, window);
    runtime.SetPaused(true);  // As on a phone, the game leaves the foreground before it quits.
}

std::string UserDataFolder(const std::string& name) {
    // A relative path is passed over in favour of the home folder: "/home/player" and "game" give
    // "/home/player/.local/share/game".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::string(data) + "/" + name;
    }
    const char* home = std::getenv("HOME");
    return home && home[0] != '\0' ? std::string(home) + "/.local/share/" + name : "";
}

}  // namespace Engine
