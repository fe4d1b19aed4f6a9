/*
 * Plays the campaign from a fresh install to show that the keys earned in matches are enough to
 * open every chapter. Each chapter is won as a victim level by level, then hunted through until
 * the next one is affordable or already open. A second test checks that an idle player wins in
 * neither role.
 */
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/levels_settings.h"
#include "flow/wallet/player_data_storage.h"
#include "play/game_test.h"

namespace Game {
namespace {

class CampaignTest : public Testing::GameTest {
protected:
    static int Keys() { return Service<PlayerDataStorage>().GetValue(ConsumableType::Key); }

    /// Both indices count from 0.
    void Win(int chapter, int level, const std::string& role) {
        // The script counts from 1, so chapter 0 and level 2 become "win 1 3".
        Play(Engine::Format("win {0} {1} {2}\n lobby", chapter + 1, level + 1, role));
    }

    /// Wins every level as a victim, and then hunts for as many more keys as `price` asks for.
    void PlayChapter(int chapter, int levels, int price) {
        for (int level = 0; level < levels; ++level) {
            Win(chapter, level, "victim");
        }
        // The tutorial spends the first chapter's keys as soon as they are there.
        const auto canGoOn = [&] {
            // The last chapter passes a price of 0, which holds at once, so the chapter after it
            // is never looked up.
            return Keys() >= price ||
                   Service<ChaptersLevelsDataHolder>().IsChapterUnlocked(chapter + 1);
        };
        for (int hunts = 0; !canGoOn(); ++hunts) {
            // Bounds the hunting: five levels allow 15 hunts, going round the levels in turn,
            // before the test gives up.
            ASSERT_LT(hunts, 3 * levels) << Keys() << " keys of " << price;
            Win(chapter, hunts % levels, "hunter");
        }
    }
};

TEST_F(CampaignTest, AFreshInstallGetsThroughEveryChapterByPlayingAlone) {
    Play("lobby");
    const ChaptersLevelsDataHolder& progress = Service<ChaptersLevelsDataHolder>();
    const std::vector<LevelsSet>& chapters = Service<LevelsSettings>().sets;
    ASSERT_EQ(chapters.size(), 4u);

    for (int chapter = 0; chapter < int(chapters.size()); ++chapter) {
        SCOPED_TRACE(chapters[chapter].title);
        if (!progress.IsChapterUnlocked(chapter)) {
            Play("tap nextChapterButton\n wait 1\n tap unlockButton\n wait 1\n lobby");
        }
        const bool isLast = chapter + 1 == int(chapters.size());
        // A failed assertion in PlayChapter only leaves that method, so this wrapper is needed to
        // stop the test too.
        ASSERT_NO_FATAL_FAILURE(PlayChapter(chapter, chapters[chapter].LevelCount(),
                                            isLast ? 0 : chapters[chapter + 1].keyToUnlockCount));
        EXPECT_TRUE(progress.IsChapterCompleted(chapter));
    }
    for (const std::string& warning : TakeWarnings()) {
        EXPECT_THAT(warning, testing::Not(testing::HasSubstr("Pool")));
    }
}

TEST_F(CampaignTest, WhoeverStandsStillLoses) {
    for (const char* role : {"victim", "hunter"}) {
        Play(Engine::Format("lobby\n play 1 1 {0}\n idle\n expect state != VictoryState", role));
    }
}

}  // namespace
}  // namespace Game
