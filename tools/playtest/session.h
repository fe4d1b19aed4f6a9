#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/installer.h"
#include "engine/scene/runtime.h"

namespace Engine {
class OffscreenDisplay;
}

namespace Playtest {

/// A running game on a simulated clock, and what an onlooker can tell of it. It changes nothing.
class Session {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    /// `afterFrame` may throw, to end whatever is being waited for.
    Session(Engine::Runtime& runtime, bool drawsEveryFrame, std::function<void()> afterFrame);
    ~Session();

    Engine::Runtime& GetRuntime() const { return _runtime; }
    void Step(int frames = 1);
    void Wait(float seconds);
    /// False if the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// "LobbyState"; empty until the main scene runs.
    std::string State() const;
    std::vector<std::string> Screens() const;
    /// `name` is a game state or an open screen's record.
    bool Shows(std::string_view name) const;
    bool IsMatchRunning() const;
    Engine::Json Status() const;
    void Screenshot(const std::string& file);

    template <class T>
    static T& Service() {
        return Engine::Services().Resolve<T>();
    }

private:
    Engine::OffscreenDisplay& Display();

    Engine::Runtime& _runtime;
    bool _drawsEveryFrame;
    std::function<void()> _afterFrame;
    std::unique_ptr<Engine::OffscreenDisplay> _display;
};

}  // namespace Playtest
