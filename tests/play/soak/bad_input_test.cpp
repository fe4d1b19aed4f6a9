// Garbled answers from outside do not stop the game, and a wrong content file is named.
#include <climits>
#include <filesystem>
#include <thread>

#include "engine/core/application.h"
#include "engine/platform/files.h"
#include "play/soak/soak_test.h"
#include "services/network_time/ntp_service.h"
#include "support/loopback_server.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

// Draws from the caller's generator, so the same seed gives the same bytes, and each call moves
// the sequence on.
std::string Noise(RandomGenerator& random, int size) {
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return char(random.Next()); });
    return bytes;
}

std::string RemoteRecord(const std::string& record) {
    return R"({"GadsmeRemoteConfig": )" + record + "}";
}

// The text goes in as it is, without quotes or checks, so that a caller can also pass what is no
// valid number, such as a quoted word or 1e400.
std::string RemoteShare(const std::string& percent) {
    return RemoteRecord(R"({"Version": 2147483647, "DefaultConfig": "a",
                            "LevelsConfig": {"a": {"PercentVideoBanners": )" +
                        percent + "}}}");
}

class GarbledAnswers : public SoakTest {
public:
    /// Goes online, but no further than to these two servers.
    void UseServers(const LoopbackServer& time, const LoopbackServer& web) {
        // Both servers must be running by now, since their port and address are written into the
        // content here. The consent settings are copied and changed in one field, so the others
        // keep their values.
        Content& content = Content::Get();
        content.Add(Game::NTPSettings::Path,
                    Format(R"({"serverNames": ["127.0.0.1"], "port": {0}})", time.Port()));
        const std::string consentPath = "configs/services/user_consent_settings.json";
        Json consent = *content.Document(consentPath);
        consent["probeAddress"] = web.Url();
        content.Add(consentPath, consent.Dump());
        Application::Get().isOffline = false;
    }
};

TEST_P(GarbledAnswers, OfRemoteConfigurationAndTimeServers) {
    // One file for each run, picked by the run's number. The record cut to 60 characters breaks
    // off inside the name `DefaultConfig`.
    const std::vector<std::string> files{
        RemoteShare(ToText(INT_MAX)),
        Noise(random, 500),
        RemoteShare(ToText(INT_MIN)),
        RemoteShare("1e400"),
        RemoteShare("\"half\""),
        RemoteShare("50").substr(0, 60),
        RemoteRecord("\"\\ud800\""),
        RemoteRecord(std::string(100'000, '[') + std::string(100'000, ']')),
        "[]",
        "",
    };
    // Must be on disk before the game starts below. `at` throws if there are more runs than files.
    Files::WriteAtomically(DataFolder() + "/remote_config.json", files.at(GetParam()));

    // Too short, too long, all ones and noise, in turn.
    const LoopbackServer time(LoopbackServer::Protocol::Udp, [own = random, count = GetParam()](
                                                                 const std::string&) mutable {
        // The count starts at the run's number: run 2 answers first with 48 bytes of ones, then
        // with noise, then with a short reply. The server draws from a copy of the generator, so
        // however often it is asked, the test's own sequence stays the same.
        const std::array replies{Noise(own, own.Range(0, 48)), Noise(own, 1400),
                                 std::string(48, '\xFF'), Noise(own, 48)};
        return replies[count++ % replies.size()];
    });
    const LoopbackServer web = LoopbackServer::Http(200);
    StartAdvanced(2);
    UseServers(time, web);

    Play("lobby");
    for (int match = 0; match < 2; ++match) {
        // Bad replies may delay the connection but not prevent it: the client has to keep asking
        // until it is connected.
        ASSERT_TRUE(Session().WaitUntil(
            [] {
                std::this_thread::yield();
                return Service<Game::INTPService>().IsConnected();
            },
            600.0f));
        ExpectPlayable();
        Play("pause\n resume");  // Fetches the configuration anew.
    }
    Quit();
    // `Each` also holds for an empty list. A run without errors passes, and any error that does
    // appear must name the remote configuration.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("GadsmeRemoteConfig")));
}

INSTANTIATE_TEST_SUITE_P(Soak, GarbledAnswers, SoakTest::Runs(2, 10));

class WrongContent : public SoakTest {
public:
    // Serves as the number of long runs and as the step through the paths. Run 3 takes paths 3,
    // 15, 27 and so on, so the runs cover the list without overlap.
    static constexpr int LongRuns = 12;

    /// Goes as far into a match as it can without that file, or with half of it, and returns the
    /// errors. There are none if the file was not needed.
    std::vector<std::string> PlayWithout(const std::string& path, bool isMissing) {
        namespace fs = std::filesystem;
        // Read while the game still has its whole content, as the folder is replaced below.
        const std::string half = ReadHalf(path);
        const std::string copy = DataFolder() + "/content";
        Quit();
        // Clears the save and the links of the round before, so that each file is tested from a
        // fresh start.
        fs::remove_all(DataFolder());
        for (const std::string& folder : FindContentFolders()) {
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                // The path relative to its own folder, so that several content folders merge into
                // one tree.
                const fs::path link = copy / entry.path().lexically_relative(folder);
                if (entry.is_regular_file()) {
                    fs::create_directories(link.parent_path());
                    fs::create_symlink(entry, link);
                }
            }
        }
        // Removes the link and not the file behind it. The half is then written to a free name,
        // and the real content stays whole.
        fs::remove(copy + "/" + path);
        if (!isMissing) {
            Files::WriteAtomically(copy + "/" + path, half, Files::Durability::Cached);
        }

        const std::string thrown = ErrorOf([&] {
            Relaunch([&](RuntimeSettings& settings) { settings.contentFolders = {copy}; });
            Play("lobby\n play 1 1 victim\n wait 3");
        });
        Restart();
        std::vector<std::string> errors = TakeErrors();
        // A thrown error goes last, so it becomes `errors[0]` just when nothing was logged before
        // it.
        if (!thrown.empty()) {
            errors.push_back(thrown);
        }
        return errors;
    }

private:
    static std::string ReadHalf(const std::string& path) {
        const std::string bytes = Content::Get().Read(path);
        return bytes.substr(0, bytes.size() / 2);
    }
};

TEST_P(WrongContent, IsNamedInTheFirstError) {
    std::vector<std::string> paths{"scenes/main.json",
                                   "configs/shop/hunter_skins.json",
                                   "models/characters/auditor.glb",
                                   "pictures/levels/offices_1.png",
                                   "levels/offices_1.json",
                                   "sounds/music/offices.ogg"};
    if (IsLongSoak()) {
        // Every config, and a sample of the rest.
        paths.clear();
        int count = 0;
        for (const std::string& path : Content::Get().List(".")) {
            // The count moves on for files outside the configs alone, so every sixth of those is
            // taken, however many configs lie between.
            if (path.starts_with("configs/") || ++count % 6 == 0) {
                paths.push_back(path);
            }
        }
    }
    for (std::size_t i = GetParam(); i < paths.size(); i += IsLongSoak() ? LongRuns : 1) {
        // Even places are halved and odd ones missing. The long step of 12 is even, so a long run
        // keeps to one kind: run 3 has missing files throughout.
        const bool isMissing = i % 2 == 1;
        const std::vector<std::string> errors = PlayWithout(paths[i], isMissing);
        std::cout << (isMissing ? "Missing " : "Broken ") << paths[i] << ": " << errors.size()
                  << " errors" << std::endl;
        // In a long run, a file that causes no error counts as not needed. The short list holds
        // files that must be missed, so there an empty result fails.
        if (!errors.empty() || !IsLongSoak()) {
            EXPECT_THAT(errors.empty() ? "" : errors[0], HasSubstr(paths[i]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, WrongContent, SoakTest::Runs(1, WrongContent::LongRuns));

}  // namespace
}  // namespace Testing
