/*
 * Checks that stored values outlive restarts, damaged files, failed writes and a killed process.
 * Tests change values through the Preferences singleton and then read the JSON file itself or
 * restart the engine to see what was kept. The fixture holds the file's path, so that tests can
 * damage or block it.
 */
#include "engine/platform/preferences.h"

#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/task.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class PreferencesTest : public Testing::EngineTest {
protected:
    std::string file = DataFolder() + "/preferences.json";
};

TEST_F(PreferencesTest, ValuesAndTheStartCountSurviveARestart) {
    Preferences::Get().SetInt("level", 4);
    Preferences::Get().SetFloat("volume", 0.3f);
    Preferences::Get().SetString("name", "Zoë");
    Preferences::Get().SetInt("gone", 1);
    Preferences::Get().DeleteKey("gone");
    Restart();

    const Preferences& preferences = Preferences::Get();
    EXPECT_EQ(preferences.GetInt("level"), 4);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.3f);
    EXPECT_EQ(preferences.GetString("name"), "Zoë");
    // A value of another type counts as missing, so the fallback is returned.
    EXPECT_EQ(preferences.GetInt("name", -1), -1);
    EXPECT_FALSE(preferences.HasKey("gone"));
    // The fixture's own launch is the first start and Restart the second.
    EXPECT_EQ(Application::Get().startCount, 2);
}

TEST_F(PreferencesTest, TheSavesOfOneFrameReachTheDiskTogether) {
    CallNextFrame(*this, [this] {
        Preferences::Get().SetInt("paid", 1);
        Preferences::Get().Save();
        // Save has been called, yet the file is still the old one: the write waits until the frame
        // is over. The file must already exist here, as the optional is dereferenced.
        EXPECT_THAT(*Files::Read(file), testing::Not(testing::HasSubstr("paid")));
        Preferences::Get().SetInt("bought", 1);
        Preferences::Get().Save();
    });
    RunFrames();
    EXPECT_THAT(*Files::Read(file), testing::ContainsRegex("paid.*bought"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheLastGoodCopyUsed) {
    Preferences::Get().SetInt("level", 4);
    // The second round must find a new name, because the first damaged file is still there and
    // must not be overwritten.
    for (const std::string suffix : {".unreadable", ".unreadable-2"}) {
        // The engine quits before the file is damaged, so that its own save cannot replace the
        // broken text.
        Quit();
        // The string and the object are never closed, so this cannot be parsed. The suffix makes
        // the text of each round different.
        Files::WriteAtomically(file, "{\"level" + suffix);
        Restart();
        EXPECT_EQ(Preferences::Get().GetInt("level"), 4);
        EXPECT_EQ(Files::Read(file + suffix), "{\"level" + suffix);
    }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndLeavesTheOldFile) {
    const auto before = Files::Read(file);
    // A directory that has taken the name of the temporary file makes the save fail before it
    // touches the real one.
    std::filesystem::create_directory(file + ".new");
    Preferences::Get().SetInt("level", 4);
    // Pausing triggers the save; the test does not call Save itself.
    GetRuntime().SetPaused(true);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
    EXPECT_EQ(Files::Read(file), before);
    std::filesystem::remove(file + ".new");
}

TEST_F(PreferencesTest, ASaveKilledAtAnyPointLeavesAWholeFile) {
    const auto store = [](int generation) {
        Preferences::Get().SetInt("generation", generation);
        // The letter follows from the generation, so a mix of two saves shows: generation 27 gives
        // 27 % 26 = 1, hence 'b'. The length makes each write last longer.
        Preferences::Get().SetString("bulk", std::string(50'000, char('a' + generation % 26)));
        Preferences::Get().Save();
    };
    // A whole file has to exist before the first kill, or the read below would have no value.
    store(0);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int generation = 1; generation < 100'000; ++generation) {
                store(generation);
            }
            // Leaves without running destructors or exit handlers, which belong to the parent's
            // copy of the test.
            _exit(0);
        }
        // The delay grows from 0 to 39 * 700 = 27,300 microseconds, so the kills fall at different
        // points of a save.
        usleep(round * 700);
        kill(saver, SIGKILL);
        // Once the child has been reaped, nothing can change the file while it is read.
        waitpid(saver, nullptr, 0);

        Json saved = Json::Parse(Files::Read(file).value());
        const char letter = char('a' + saved["generation"].AsInteger() % 26);
        ASSERT_EQ(saved["bulk"].AsString(), std::string(50'000, letter));
    }
}

}  // namespace
}  // namespace Engine
