#pragma once

#include <iostream>
#include <optional>

#include "app/launch.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

namespace Testing {

/// The whole game, freshly installed, with the play-test driver's fingers on it.
class GameTest : public EngineTest {
public:
    GameTest() { Launch(); }
    ~GameTest() override { _driver.reset(); }

    /// Runs the driver's commands, one a line. Throws at the first that fails.
    void Play(const std::string& script) {
        for (const std::string& line : Engine::Split(script, '\n')) {
            try {
                _driver->Execute(line);
            } catch (const std::exception& error) {
                throw std::runtime_error(line + ": " + error.what());
            }
        }
    }

    /// Quits; calls `adjust` while no game runs; and starts again on the same data.
    void Relaunch(const std::function<void(Engine::RuntimeSettings&)>& adjust = {}) {
        _driver.reset();
        Restart(adjust);
        Launch();
    }

    Playtest::Session& Session() { return _driver->GetSession(); }
    Playtest::Fingers& Fingers() { return _driver->GetFingers(); }

    /// A service of the main scene, once that has loaded.
    template <class T>
    static T& Service() {
        return Playtest::Session::Service<T>();
    }

private:
    void Launch() {
        Game::Launch(GetRuntime());
        _driver.emplace(GetRuntime(), std::cout, Playtest::Driver::Options{});
    }

    std::optional<Playtest::Driver> _driver;
};

}  // namespace Testing
