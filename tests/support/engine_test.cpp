/*
 * Gives a test a running engine on a temporary data folder and gathers what it logs. The
 * constructor makes the folder and calls Restart, which quits the old runtime before it starts the
 * next, so what was saved carries over. Log entries go through a sink into three lists of the
 * fixture. The destructor quits first, so errors logged while quitting count too, and then fails
 * the test if errors remain.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>

#include "engine/engine_types.h"

namespace Testing {

EngineTest::EngineTest() {
    _dataFolder = std::filesystem::temp_directory_path() / "afterhours-test-XXXXXX";
    // mkdtemp writes the real name over the six X's, so the string is changed in place.
    if (!mkdtemp(_dataFolder.data())) {
        throw std::runtime_error("Cannot make " + _dataFolder);
    }
    Restart();
}

EngineTest::~EngineTest() {
    Quit();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged";
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void EngineTest::Restart(const std::function<void(Engine::RuntimeSettings&)>& adjust) {
    Quit();
    Engine::RuntimeSettings settings;
    settings.contentFolders = Engine::FindContentFolders();
    // The path is built from the last folder found, so there must be at least one.
    settings.contentFolders.insert(settings.contentFolders.begin(),
                                   settings.contentFolders.back() + "/../tests/content");
    settings.dataFolder = _dataFolder;
    settings.logSink = [this](Engine::LogLevel level, std::string_view message) {
        const std::array lists{&_messages, &_warnings, &_errors};
        // The level is the index, so the order of the lists must match that of `LogLevel`.
        lists[std::size_t(level)]->emplace_back(message);
    };
    if (adjust) {
        adjust(settings);
    }
    _runtime.emplace(std::move(settings));
    Engine::RegisterEngineTypes(Engine::TypeTable::Get());
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _runtime->Step(FrameTime);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, because the quotient can fall just below a whole number and cutting it off would
    // lose a frame.
    RunFrames(int(std::lround(seconds / FrameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // A condition that already holds runs no frame.
    for (double waited = 0.0; !condition(); waited += FrameTime) {
        if (waited >= seconds) {
            return false;
        }
        RunFrames();
    }
    return true;
}

Engine::SceneObject& EngineTest::Spawn(std::string_view json, Engine::Transform* parent) {
    return Engine::Template::FromNode(Engine::Json::Parse(json)).Instantiate(parent);
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace Testing

void Engine::PrintTo(Vec2 vector, std::ostream* stream) {
    *stream << ToJson(vector).Dump();
}

void Engine::PrintTo(Vec3 vector, std::ostream* stream) {
    *stream << ToJson(vector).Dump();
}
