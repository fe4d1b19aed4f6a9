// The process is killed at random moments. The next start works, and has lost nothing.
#include <array>
#include <atomic>
#include <csignal>
#include <set>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/levels_manager.h"
#include "flow/shop/shop_data_storage.h"
#include "flow/wallet/player_data_storage.h"
#include "play/soak/soak_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;

/// Figures that play never lowers.
enum Figure { Chapters, LevelsWon, Skins, Matches, KeysEarned, FigureCount };
using Progress = std::array<int, FigureCount>;

/// What the two processes share.
struct Report {
    // Atomic, because one process writes while the other reads, with no lock between them.
    std::array<std::atomic<int>, FigureCount> progress;
    std::atomic<int> frames;
};

class Killed : public SoakTest {
public:
    // A shared anonymous mapping stays common to both processes after a fork, whereas ordinary
    // memory would be copied and the child's figures would be lost with it.
    Killed()
        : _report(*new(mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Report()) {}
    ~Killed() override { munmap(&_report, sizeof(Report)); }

    struct Standing {
        Progress progress{};
        int keysTicked = 0;  ///< Those that the levels count as given away.
    };

    static Standing Measure() {
        Standing standing;
        Progress& progress = standing.progress;
        const auto& chapters = Service<ChaptersLevelsDataHolder>();
        const auto& sets = Service<LevelsManager>().settings->sets;
        // Stops at the first locked chapter, so it counts on chapters being unlocked in order.
        for (int i = 0; chapters.IsChapterUnlocked(i); ++i) {
            ++progress[Chapters];
            // Adds back the keys that a chapter cost. With 5 keys and a chapter for 3, the balance
            // of 2 and the cost of 3 still make 5, so spending does not look like a loss.
            progress[KeysEarned] += sets[i].keyToUnlockCount;
            for (const LevelSaveData& level : chapters.GetData(i).levelSaveData) {
                progress[LevelsWon] += level.state == LevelState::Completed ? 1 : 0;
                standing.keysTicked += int(std::ranges::count(level.keysPicked, true));
            }
        }
        const auto& shop = Service<ShopDataStorage>();
        for (const ItemCategory category : {ItemCategory::Hunter, ItemCategory::Victim}) {
            for (int i = 0; i < shop.Count(category); ++i) {
                progress[Skins] += shop.IsItemPurchased(shop.GetShopItemData(category, i)->name);
            }
        }
        progress[KeysEarned] += Service<PlayerDataStorage>().GetValue(ConsumableType::Key);
        progress[Matches] = Service<LevelsManager>().TotalGamesPlayed();
        return standing;
    }

    /// Lets another process play, and kills it. Returns how far it had got.
    Progress PlayAndKill() {
        // The game is stopped before the fork, since the child inherits a copy of the memory but
        // just the one thread that called `fork`.
        Quit();
        // The progress is not cleared. If the child dies before its first report, the figures from
        // the kill before still apply, and they must hold too.
        _report.frames = 0;
        // Drawn before the fork, so that the parent's sequence moves on and the next child gets
        // another seed.
        const std::uint32_t seed = random.Next();
        const pid_t player = fork();
        if (player == 0) {
            random = RandomGenerator(seed);
            PlayUntilKilled();
        }
        AwaitMoment(player);
        // SIGKILL cannot be caught, so no handler, destructor or last save runs in the child.
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself";

        Progress progress{};
        std::ranges::copy(_report.progress, progress.begin());
        return progress;
    }

private:
    [[noreturn]] void PlayUntilKilled() {
        // The child goes down with its parent, so an aborted test leaves no game running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::vector<std::string> errors;
        try {
            StartAgain(random.Range(0, 2));
            KeepReporting();
            for (; errors.empty(); errors = TakeErrors()) {
                RunMonkey(15.0f);
                StartAnyLevel();
            }
        } catch (const std::exception& error) {
            errors = {error.what()};
        }
        std::cerr << errors[0] << '\n';
        // Skips destructors and exit handlers, which belong to the parent's test run. The parent
        // sees an exit instead of a signal and fails.
        _exit(1);
    }

    /// Reports one frame late: by then, the player has been shown it.
    Task KeepReporting() {
        for (std::optional<Progress> shown;; ++_report.frames) {
            co_await NextFrame();
            // Empty on the first pass. Figures measured in one frame are published in the next,
            // before the new measurement, so a kill in between leaves the older ones.
            if (shown) {
                std::ranges::copy(*shown, _report.progress.begin());
            }
            if (!Session().State().empty()) {
                shown = Measure().progress;
            }
        }
    }

    /// Some way into the game; and half of the time, on from there into the middle of a save.
    void AwaitMoment(pid_t player) {
        const auto isPlaying = [player] {
            siginfo_t ended{};
            // WNOHANG returns at once, with `si_pid` still 0 while the child lives. WNOWAIT leaves
            // an ended child to be collected by `waitpid` in `PlayAndKill`.
            waitid(P_PID, player, &ended, WEXITED | WNOHANG | WNOWAIT);
            return ended.si_pid == 0;
        };
        // About one time in five the limit is 150 frames, so that kills during the start are not
        // rare.
        const int frames = random.Range(0, random.Value() < 0.2f ? 150 : 4000);
        while (_report.frames < frames && isPlaying()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const int steps = random.Value() < 0.5f ? random.Range(1, 8) : 0;
        pollfd folder{.fd = inotify_init(), .events = POLLIN};
        inotify_add_watch(folder.fd, DataFolder().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        // Waits for up to that many batches of file events and gives up after five seconds without
        // one. With 0 steps the kill comes at once.
        for (int step = 0; step < steps && poll(&folder, 1, 5000) > 0; ++step) {
            std::array<char, 256> events{};
            // Takes events off the queue; otherwise the next `poll` would return immediately for
            // the same ones.
            std::ignore = read(folder.fd, events.data(), events.size());
        }
        close(folder.fd);
    }

    Report& _report;
};

TEST_P(Killed, TheNextStartHasLostNothing) {
    // Runs 0, 1, 2 and 3 start with 3, 4, 1 and 2.
    StartAdvanced(1 + (GetParam() + 2) % 4);
    Play("lobby");
    const Progress first = Measure().progress;

    for (int kill = 0; kill < (IsLongSoak() ? 10 : 2); ++kill) {
        const Progress shown = PlayAndKill();
        // Empties the list, so that the check below sees warnings from the next start alone.
        TakeWarnings();
        StartAgain();
        Play("until LobbyState");
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

        const Standing kept = Measure();
        // Compares figure by figure: a gain in one cannot hide a loss in another. More than was
        // shown is fine, since the child may have got further than its last report.
        EXPECT_THAT(kept.progress, testing::Pointwise(testing::Ge(), shown));
        EXPECT_GE(kept.progress[KeysEarned], first[KeysEarned] + kept.keysTicked)
            << "A level's key is gone, but was not paid";
    }
    ExpectPlayable();
}

INSTANTIATE_TEST_SUITE_P(Soak, Killed, SoakTest::Runs(1, 20));

/// A moment that chance would seldom hit. A kill leaves what is on the disk just then.
class KilledInFlight : public SoakTest {};

TEST_P(KilledInFlight, ADaysRewardIsPaidInFullAndOnce) {
    Play("lobby");
    StartAgain(1);
    Play("until DailyRewardScreenData\n wait 1\n tap itemViews:0");
    // Equal saves fall together, so each distinct state of the disk is replayed once.
    std::set<std::string> saves;
    for (int frame = 0; frame < 180; ++frame) {
        // Reads the file itself before each frame, including the states from before the reward was
        // saved.
        saves.insert(ReadSave().Dump());
        Session().Step();
    }
    const int paid = Service<PlayerDataStorage>().GetValue(ConsumableType::Coins);
    // With nothing paid, all the comparisons below would hold for no reason.
    ASSERT_GT(paid, 0);
    for (const std::string& save : saves) {
        // Wherever the save was taken, the next start must end with the same sum: a reward cut
        // short is completed, and a finished one is not paid again.
        StartFrom(save);
        Play(Format("lobby\n expect coins == {0}", paid));
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, KilledInFlight, SoakTest::Runs(1, 1));

}  // namespace
}  // namespace Testing
