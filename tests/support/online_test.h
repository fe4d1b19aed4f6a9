#pragma once

#include <chrono>
#include <thread>

#include "engine/core/application.h"
#include "support/engine_test.h"

namespace Testing {

/// For tests that talk to a `LoopbackServer`.
class OnlineTest : public EngineTest {
public:
    static void GoOnline() { Engine::Application::Get().isOffline = false; }

    /// Runs frames in which no game time passes, so that a busy machine trips no time-out. False
    /// if twenty real seconds were not enough.
    [[nodiscard]] bool AwaitNetwork(const std::function<bool()>& condition) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
            GetRuntime().Step(0.0);
        }
        return true;
    }
};

}  // namespace Testing
