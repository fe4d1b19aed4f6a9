// A data folder that is full or read-only is reported; the game plays on, and the old save stays.
#include <array>
#include <csignal>
#include <filesystem>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "flow/levels/levels_manager.h"
#include "play/soak/soak_test.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// While it lasts, a write fails part of the way through, as on a full disk.
class NoRoom {
public:
    NoRoom() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit little{100, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &little);
    }
    ~NoRoom() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _limit{};
};

/// While it lasts, nothing in the folder can be written, not even by root.
class ReadOnly {
public:
    explicit ReadOnly(std::string folder) : _folder(std::move(folder)) {
        ChangeWritePermission(std::filesystem::perm_options::remove);
        syscall(SYS_capget, &_header, _capabilities.data());
        auto fewer = _capabilities;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &_header, fewer.data());
    }
    ~ReadOnly() {
        syscall(SYS_capset, &_header, _capabilities.data());
        ChangeWritePermission(std::filesystem::perm_options::add);
    }

private:
    void ChangeWritePermission(std::filesystem::perm_options change) const {
        namespace fs = std::filesystem;
        fs::permissions(_folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
    }

    std::string _folder;
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _capabilities{};
};

class UnwritableFolder : public SoakTest {
public:
    template <class Obstacle, class... Args>
    void PlayAgainst(const std::string& reason, const Args&... args) {
        StartAdvanced(2);
        Play("lobby");
        Quit();
        const Engine::Json oldSave = ReadSave();
        {
            const Obstacle obstacle(args...);
            StartAgain(1);
            RunMonkey(IsLongSoak() ? 300.0f : 20.0f);
            ExpectPlayable();
        }
        EXPECT_EQ(ReadSave().Dump(), oldSave.Dump());
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Progress could not be saved"),
                                           HasSubstr(SavePath()), HasSubstr(reason))));
        EXPECT_THAT(errors, testing::Each(HasSubstr(DataFolder())));

        // With the obstacle gone, what has been played meanwhile is saved after all.
        const int matches = Service<Game::LevelsManager>().TotalGamesPlayed();
        StartAgain();
        Play("lobby");
        EXPECT_EQ(Service<Game::LevelsManager>().TotalGamesPlayed(), matches);
    }
};

TEST_P(UnwritableFolder, Full) {
    PlayAgainst<NoRoom>("File too large");
}

TEST_P(UnwritableFolder, ReadOnly) {
    PlayAgainst<ReadOnly>("Permission denied", DataFolder());
}

INSTANTIATE_TEST_SUITE_P(Soak, UnwritableFolder, SoakTest::Runs(1, 2));

}  // namespace
}  // namespace Testing
