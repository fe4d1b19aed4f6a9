/*
 * Builds the starts, moves and closing checks that the soak tests share. Starts go through a
 * relaunch with a fresh seed and a simulated date, and prepared saves are put on disk before it,
 * so that the new session begins from them. Chance comes from the run's own generator, so a new
 * draw in a helper shifts the later ones.
 */
#include "play/soak/soak_test.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/files.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/wallet/player_data.h"
#include "foundation/saves/data_saver.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "playtest/monkey.h"
#include "playtest/steering.h"

namespace Testing {

using namespace Engine;
using namespace Game;

namespace {

constexpr int LevelsInChapter = 5;

}  // namespace

bool IsLongSoak() {
    const char* length = std::getenv("SOAK");
    return length && std::string_view(length) == "long";
}

// Days add up over the test and are never reset: StartAgain(1) followed by StartAgain(2) gives 10
// January 2030, three days after the base date.
void SoakTest::StartAgain(int days) {
    _daysPassed += days;
    Relaunch([this](RuntimeSettings& settings) {
        settings.seed = random.Next();
        settings.wallClock =
            WallClock::Simulated(Date::FromDays(Date{2030, 1, 7}.DaysSince1970() + _daysPassed));
    });
}

// Needs at least one chapter, because the index is chapters - 1 and the last chapter is edited
// through back().
void SoakTest::StartAdvanced(int chapters) {
    Restart();
    GameProgressionData progress{.currentChapterIndex = chapters - 1, .Chapters = {}};
    const LevelSaveData won{.state = LevelState::Completed};
    progress.Chapters.assign(chapters, {0, std::vector(LevelsInChapter, won)});
    // The upper bound is left out, so 0 to 4 won levels stay. A draw of 2 gives two completed
    // levels and then one default entry, the level to be played next.
    progress.Chapters.back().levelSaveData.resize(random.Range(0, LevelsInChapter));
    progress.Chapters.back().levelSaveData.emplace_back();
    DataSaver::Save(ChaptersLevelsDataHolder::UNLOCKED_CHAPTERS_DATA_KEY, progress);

    DataSaver::SaveEncrypted(PlayerData{random.Range(0, 3000), random.Range(0, 15)});

    PowerUpSaveDataContainer boosters;
    for (const PowerUpType type : EnumValues<PowerUpType>()) {
        boosters.saveData.push_back({type, random.Range(0, 10)});
    }
    DataSaver::Save(PowerUpsDataStorage::SaveKey, boosters);
    StartAgain();
}

void SoakTest::RunMonkey(float seconds) {
    Playtest::RunMonkey(Session(), Fingers(), random, seconds);
}

void SoakTest::StartAnyLevel() {
    Play("lobby");
    const auto& chapters = Service<ChaptersLevelsDataHolder>();
    std::vector<std::string> open;
    for (int chapter = 0; chapters.IsChapterUnlocked(chapter); ++chapter) {
        for (std::size_t level = 0; level < chapters.GetData(chapter).levelSaveData.size();
             ++level) {
            // Scripts count from one while the save data counts from zero, so chapter 0, level 2
            // becomes "1 3".
            open.push_back(Format("{0} {1}", chapter + 1, level + 1));
        }
    }
    const std::string& level = open[random.Range(0, int(open.size()))];
    Play(Format("play {0} {1}", level, random.Value() < 0.5f ? "victim" : "hunter"));
}

void SoakTest::ExpectPlayable() {
    Play("lobby\n play 1 1 hunter\n expect timeScale == 1");
    const Vec3 start = Playtest::Steering::Position();
    Play("autoplay");
    EXPECT_GT(Distance(Playtest::Steering::Position(), start), 0.1f) << "The player is stuck";
    Play("lobby");
}

void SoakTest::ExpectPoolsSufficed() {
    for (const std::string& warning : TakeWarnings()) {
        EXPECT_THAT(warning, testing::Not(testing::HasSubstr("Pool := ")));
    }
}

Json SoakTest::ReadSave() const {
    return Json::Parse(Files::Read(SavePath()).value_or(""));
}

void SoakTest::StartFrom(const std::string& preferences) {
    // The game has to be gone before its folder is deleted, or it could still write there.
    Quit();
    std::filesystem::remove_all(DataFolder());
    Files::WriteAtomically(SavePath(), preferences, Files::Durability::Cached);
    StartAgain();
}

}  // namespace Testing
