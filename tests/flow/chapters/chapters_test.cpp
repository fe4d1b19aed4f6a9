/*
 * Exercises chapter progress, chapter unlocking and the texts shown for a chapter over a small
 * made-up set of levels. Wins and picked keys go in through the data holder, spendable keys go
 * into the wallet, and the service combines both into the info that the tests read back. Reload
 * rebuilds the holder and the service, so progress that survives it has come from the stored
 * record. The wallet object is not rebuilt and keeps its balance for the whole test.
 */
#include "engine/platform/preferences.h"
#include "flow/audio/audio_controller.h"
#include "flow/chapters/chapter_service.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/levels_progression_storage.h"
#include "flow/wallet/player_data_storage.h"
#include "support/engine_test.h"

namespace Game {
namespace {

constexpr int LevelsInChapter = 2;
constexpr int Price = 5;

/// Three chapters of two levels.
class ChaptersTest : public Testing::EngineTest {
protected:
    // The settings are filled before Reload, because the holder and the service are constructed
    // from them.
    ChaptersTest() {
        for (const char* title : {"Cellar", "Attic", "Roof"}) {
            LevelsSet& set = settings.sets.emplace_back();
            set.title = title;
            set.keyToUnlockCount = Price;
            set.levels.resize(LevelsInChapter);
        }
        Reload();
    }

    /// As at the next start.
    void Reload() {
        // The holder is replaced first, since the service is constructed from it.
        holder.emplace(settings);
        service.emplace(*holder, wallet, audio, settings);
    }

    // SaveCompletedLevel works on the selected level, so the selection moves first. It stays on
    // the won level afterwards, and tests rely on that when they call PickKey next.
    void Win(int chapter, int level) {
        holder->UpdateCurrentLevelsPosition(chapter, level);
        holder->SaveCompletedLevel();
    }

    // The false leaves the gain unsaved, which is enough here because the same wallet serves the
    // test across Reload.
    void GiveKeys(int count) { wallet.AddConsumable({ConsumableType::Key, count}, false); }

    // std::get throws when the variant holds the other type, so asking for a locked or an unlocked
    // info also checks which of the two is shown.
    template <class Info>
    Info Shown() const {
        return std::get<Info>(service->GetCurrentChapterInfo());
    }

    LevelsSettings settings;
    ConsumablesEventsChannel channel;
    PlayerDataStorage wallet{channel};
    AudioController audio;
    // Optional, so that Reload can construct them anew in the middle of a test.
    std::optional<ChaptersLevelsDataHolder> holder;
    std::optional<ChapterService> service;
};

TEST_F(ChaptersTest, AWinOpensTheNextLevelOnceAndIsRemembered) {
    EXPECT_TRUE(holder->IsLevelUnlocked(0));
    EXPECT_FALSE(holder->IsLevelUnlocked(1));

    Win(0, 0);
    // Winning the same level again must not open another one: the record stays at two entries, the
    // won level and the one it opened.
    Win(0, 0);
    // Level 0 is still selected, so the key is stored there and shows up as the second flag.
    holder->PickKey(KeyRewardPlacement::Hunter);
    Reload();

    EXPECT_EQ(holder->CurrentChapter().levelSaveData.size(), 2u);
    const auto info = Shown<UnlockedChapterInfo>();
    EXPECT_EQ(info.Chapter, "Chapter 1");
    EXPECT_EQ(info.Levels[0].KeysUnlocked, (KeyFlags{false, true, false, false}));
    EXPECT_EQ(info.Levels[1].LevelNumber, "LEVEL 2");
    EXPECT_TRUE(info.Levels[1].IsAvailable);
    EXPECT_FALSE(holder->IsChapterJustFinished());
}

TEST_F(ChaptersTest, TheSelectionStopsAtTheLastLevel) {
    Win(0, 0);
    // With false the selection stays on level number 1, and with true it moves to 2. Numbers count
    // from 1, while the indices given to Win count from 0.
    holder->NextLevel(false);
    EXPECT_EQ(holder->CurrentLevelNumber(), 1);
    holder->NextLevel(true);
    EXPECT_EQ(holder->CurrentLevelNumber(), 2);

    // Winning the last level adds no third entry, and the next step leaves the selection at 2.
    holder->SaveCompletedLevel();
    holder->NextLevel(true);
    EXPECT_EQ(holder->CurrentLevelNumber(), 2);
    EXPECT_EQ(holder->CurrentChapter().levelSaveData.size(), 2u);
    EXPECT_TRUE(holder->IsChapterJustFinished());
    EXPECT_TRUE(holder->CanUnlockSecondChapter());
}

TEST_F(ChaptersTest, ALockedChapterSaysWhatIsStillMissing) {
    using enum LockedChapterState;
    // Stepping back from the first chapter wraps round to the last, Roof. Attic before it is
    // locked, so that reason comes first; one more step back shows Attic, whose predecessor is
    // open but not completed.
    service->PreviousChapter();
    EXPECT_EQ(Shown<LockedChapterInfo>().Chapter, "Roof");
    EXPECT_EQ(Shown<LockedChapterInfo>().State, UnlockPreviousChapter);
    service->PreviousChapter();
    EXPECT_EQ(Shown<LockedChapterInfo>().State, CompleteLevelsInPreviousChapter);

    // Win also moves the selection back to Cellar, which is why an unlocked chapter is shown next.
    Win(0, 0);
    Win(0, 1);
    GiveKeys(2);
    EXPECT_EQ(Shown<UnlockedChapterInfo>().KeysForNextChapter, "<color=#EC5252>2</color>/5");
    service->NextChapter();
    EXPECT_EQ(Shown<LockedChapterInfo>().State, NoKeyToUnlock);
    EXPECT_EQ(Shown<LockedChapterInfo>().NoKeysToUnlock, "2/5");

    // 2 + 3 = 5 meets the price exactly, and the state changes without any call to the service.
    GiveKeys(3);
    EXPECT_EQ(Shown<LockedChapterInfo>().State, CanUnlock);
    EXPECT_EQ(Shown<LockedChapterInfo>().KeysToUnlock, "5");
}

TEST_F(ChaptersTest, UnlockingTakesThePriceOnce) {
    int unlockCount = 0;
    service->OnChapterUnlocked.Subscribe(this, [&] { ++unlockCount; });
    service->NextChapter();
    GiveKeys(Price - 1);
    EXPECT_FALSE(service->TryUnlockNextChapter());

    // 4 + 6 = 10 keys, of which 5 are paid. The 5 left would cover the price again, so the second
    // refusal is not for want of keys.
    GiveKeys(Price + 1);
    EXPECT_TRUE(service->TryUnlockNextChapter());
    EXPECT_FALSE(service->TryUnlockNextChapter());
    EXPECT_EQ(unlockCount, 1);
    EXPECT_EQ(wallet.GetValue(ConsumableType::Key), Price);

    // The unlocked chapter is the one selected after a reload. The 5 remaining keys meet the next
    // price, hence the other colour.
    Reload();
    EXPECT_EQ(Shown<UnlockedChapterInfo>().Title, "Attic");
    EXPECT_EQ(Shown<UnlockedChapterInfo>().KeysForNextChapter, "<color=#5DC76B>5</color>/5");
}

TEST_F(ChaptersTest, ALockedChapterCanBeLookedAtButNotPlayedOrStartedOn) {
    service->NextChapter();
    EXPECT_FALSE(holder->IsLevelUnlocked(0));
    EXPECT_EQ(holder->GetLevelKeysPicked(0), KeyFlags{});

    // Looking at a locked chapter is not kept as the place to start from, so the index falls back
    // to 0.
    Reload();
    EXPECT_EQ(service->CurrentChapterIndex(), 0);
}

TEST_F(ChaptersTest, ASaveThatDoesNotFitIsBroughtWithinBounds) {
    // Each row gives a record, then the expected chapter index, level number and key count. Level
    // index 7 with one saved level falls back to number 1; index 2 in a chapter of two levels
    // becomes number 2, and its five saved flags count as 4. Chapter index 3 ends at 2, the last
    // of three, when four chapters are saved, but at 0 when none are.
    const struct {
        const char* saved;
        int chapter;
        int levelNumber;
        int keysPicked;
    } cases[] = {
        {R"({"currentChapterIndex": 3, "Chapters": []})", 0, 1, 0},
        {R"({"currentChapterIndex": -1, "Chapters": [{"levelSaveData": []}]})", 0, 1, 0},
        {R"({"Chapters": [{"currentLevelIndex": 7, "levelSaveData": [{"keysPicked": [true]}]}]})",
         0, 1, 1},
        {R"({"Chapters": [{"currentLevelIndex": 2, "levelSaveData": [
            {}, {"keysPicked": [true, true, true, true, true]}, {}]}]})",
         0, 2, 4},
        {R"({"currentChapterIndex": 3, "Chapters": [{}, {}, {}, {}]})", 2, 1, 0},
    };
    for (const auto& [saved, chapter, levelNumber, keysPicked] : cases) {
        SCOPED_TRACE(saved);
        Engine::Preferences::Get().SetString("UnlockedChapters", saved);
        Reload();

        EXPECT_EQ(holder->CurrentChapterIndex(), chapter);
        EXPECT_EQ(holder->CurrentLevelNumber(), levelNumber);
        EXPECT_EQ(holder->CurrentLevelKeysPickedCount(), keysPicked);
        // However many levels the record lists, the chapter shows as many as the settings give it.
        EXPECT_EQ(Shown<UnlockedChapterInfo>().Levels.size(), 2u);
    }
}

TEST_F(ChaptersTest, WinsAreSeededFromTheKeysOnceAndThenCounted) {
    Win(0, 0);
    holder->PickKey(KeyRewardPlacement::Victim);
    // Level 1 is open but not won, so its key must not count towards the Hunter wins.
    holder->UpdateCurrentLevelsPosition(0, 1);
    holder->PickKey(KeyRewardPlacement::Hunter);  // On a level that has not been won.

    LevelsProgressionStorage wins(*holder);
    wins.Initialize();
    EXPECT_EQ(wins.GetLevelsCompletedCount(ItemCategory::Hunter), 0);
    wins.TryCompleteLevel(ItemCategory::Victim, 1);

    // The Victim key gave one win and the completed level a second. Seeding again from the keys
    // would give 1 or 3 here instead of 2.
    LevelsProgressionStorage nextRun(*holder);
    nextRun.Initialize();
    EXPECT_EQ(nextRun.GetLevelsCompletedCount(ItemCategory::Victim), 2);
}

}  // namespace
}  // namespace Game
