#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/content.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/type_table.h"

namespace Testing {

/// A fresh runtime with the real content, tests/content/ over it, and an empty data folder. The
/// engine's types are listed. A logged error fails the test unless `TakeErrors` has collected it.
/// The fixture is an owner, so a test can subscribe as `this`.
class EngineTest : public testing::Test, public Engine::Owner {
public:
    static constexpr double FrameTime = 1.0 / 60.0;

    EngineTest();
    ~EngineTest() override;

    Engine::Runtime& GetRuntime() { return *_runtime; }
    /// Where a test binds what its components are injected with.
    Engine::Container& Services() { return _runtime->RootContainer(); }
    const std::string& DataFolder() const { return _dataFolder; }

    /// Quits, and starts a new runtime on the same data folder.
    void Restart(const std::function<void(Engine::RuntimeSettings&)>& adjust = {});
    void Quit() { _runtime.reset(); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False if the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10.0);

    /// Instantiates a template given as JSON text.
    static Engine::SceneObject& Spawn(std::string_view json, Engine::Transform* parent = nullptr);

    /// What has been logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
    std::vector<std::string> TakeMessages() { return std::exchange(_messages, {}); }

private:
    std::string _dataFolder;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _messages;
    std::optional<Engine::Runtime> _runtime;
};

/// The text of the exception that `action` throws; empty if it throws none.
std::string ErrorOf(const std::function<void()>& action);

/// Matches a `Vec2` or `Vec3` within a distance.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return Engine::Distance(arg, expected) <= tolerance;
}

}  // namespace Testing

namespace Engine {
void PrintTo(Vec2 vector, std::ostream* stream);
void PrintTo(Vec3 vector, std::ostream* stream);
}  // namespace Engine
