/*
 * Checks the network time client against small UDP servers on this machine and, where its binary
 * is unpacked, against a real chronyd; a last test covers signing in. The fake servers answer a
 * 48-byte request with a packet whose final eight bytes hold the time. The fixture's Start
 * rebuilds the game with the hosts and port to ask, and makes the service, which begins asking by
 * itself. Sockets need real waiting, done by AwaitNetwork, while timeouts and pauses pass in game
 * time through RunSeconds.
 */
#include <csignal>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "providers/sign_in/games_sign_in.h"
#include "services/authentication/authentication_service.h"
#include "services/network_time/ntp_service.h"
#include "services/services_test.h"
#include "support/loopback_server.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto Udp = LoopbackServer::Protocol::Udp;
// Network time counts from 1900. The 70 years up to 1970 hold 17 leap days, so 25,567 days of
// 86,400 seconds.
constexpr std::uint32_t SecondsTo1970 = 2'208'988'800;

// Builds the 48 bytes of a reply: 40 zeros, then seconds and fraction with the highest byte first,
// where the protocol keeps the server's sending time. The fraction counts in units of 1/2^32
// second.
std::string Reply(std::uint32_t seconds, std::uint32_t fraction) {
    std::string reply(40, '\0');
    for (const std::uint32_t number : {seconds, fraction}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            reply += char(number >> shift);
        }
    }
    return reply;
}

/// Answers nothing but a well-formed request.
LoopbackServer TimeServer(std::string reply) {
    return {Udp, [reply](const std::string& request) {
                // The first byte packs version 3 and client mode, and the other 47 stay zero. Any
                // other request gets silence, so a malformed one shows up as a timeout.
                return request == '\x1B' + std::string(47, '\0') ? std::optional(reply)
                                                                 : std::nullopt;
            }};
}

class NetworkTimeTest : public ServicesTest {
public:
    void Start(std::uint16_t port, Texts hosts = {"localhost"}) {
        Restart();
        SetUpGame();
        GoOnline();
        Configure(NTPSettings::Path,
                  Json::Object({{"serverNames", ToJson(hosts)}, {"port", port}}).Dump());
        service = Services().Make<NTPService>();
    }

    // Gives false when the wait runs out, so the result has to be asserted; the checks after it
    // mean nothing without a connection.
    [[nodiscard]] bool AwaitConnection() {
        return AwaitNetwork([&] { return service->IsConnected(); });
    }

    std::unique_ptr<NTPService> service;
};

TEST_F(NetworkTimeTest, TheReplysTimeRunsOnInRealTime) {
    struct Case {
        std::uint32_t seconds;
        std::uint32_t fraction;
        std::int64_t milliseconds;
    };
    for (const Case& c :
         {Case{0, 0, DateTime::StartOf({1900, 1, 1}).milliseconds},
          Case{SecondsTo1970, 1u << 31, 500}, Case{SecondsTo1970 + 60, 0xFFFFFFFF, 60'999}}) {
        const LoopbackServer server = TimeServer(Reply(c.seconds, c.fraction));
        Start(server.Port());
        // Until a server has answered, the device's own time is given.
        EXPECT_EQ(service->UtcNow(), Time::UtcNow());
        ASSERT_TRUE(AwaitConnection());
        EXPECT_EQ(service->UtcNow().milliseconds, c.milliseconds);

        // With the scale at zero the game's time stands still, so the two seconds can only come
        // from real time. The fraction is left out: 60,999 ms counts as 60 and becomes 62.
        Time::SetScale(0.0f);
        RunSeconds(2.0);
        const std::int64_t wholeSeconds = c.milliseconds / 1000;
        EXPECT_EQ(service->UtcNowSeconds(), double(wholeSeconds + 2));
    }
}

TEST_F(NetworkTimeTest, EachRequestIsAnsweredOnceAndMayAskAgain) {
    const LoopbackServer server = TimeServer(Reply(SecondsTo1970, 0));
    Start(server.Port());
    int answers = 0;
    service->Request([&] { ++answers; });
    ASSERT_TRUE(AwaitConnection());
    EXPECT_EQ(answers, 1);

    // The inner request is made while the outer one is being answered and drops the connection
    // again, so the wait below ends only with the second answer: 1 + 10 = 11.
    service->Request([&] { service->Request([&] { answers += 10; }); });
    EXPECT_FALSE(service->IsConnected());
    ASSERT_TRUE(AwaitConnection());
    EXPECT_EQ(answers, 11);
}

TEST_F(NetworkTimeTest, AServerThatRefusesIsPassedOver) {
    const LoopbackServer server = TimeServer(Reply(SecondsTo1970, 0));
    // The first host yields no usable address and gives a warning, the second has no listener and
    // gives an error, and the third answers. One pass has to get through all three.
    Start(server.Port(), {"::1", "127.0.0.2", "127.0.0.1"});
    ASSERT_TRUE(AwaitConnection());
    EXPECT_THAT(TakeWarnings(), ElementsAre("[NTPService] Not found ip address for ::1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[NTPService] Exception : ")));
}

TEST_F(NetworkTimeTest, SilenceAndAShortReplyFailAndThePassIsRepeated) {
    int requests = 0;
    const LoopbackServer server(Udp, [&requests](const std::string&) -> std::optional<std::string> {
        if (++requests == 1) {
            return std::nullopt;
        }
        // The first request gets no answer, the second a reply one byte short, and the third a
        // whole one.
        return Reply(SecondsTo1970, 0).substr(0, requests == 2 ? 47 : 48);
    });
    Start(server.Port(), {"localhost", "127.0.0.1"});
    ASSERT_TRUE(AwaitNetwork([&] { return server.RequestCount() == 1; }));
    // Brackets the timeout: nothing is reported after 4.9 seconds, and the message is there by
    // 5.1.
    RunSeconds(4.9);
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(TakeMessages(), ElementsAre("[NTPService] <b>Time out localhost</b>"));

    ASSERT_TRUE(AwaitNetwork([&] { return !TakeWarnings().empty(); }));
    // Both hosts have failed by now. The next pass must not begin within 4.7 seconds but has to by
    // 5.1, and its first request is the third, which succeeds.
    RunSeconds(4.7);
    EXPECT_FALSE(service->IsConnected());
    EXPECT_EQ(server.RequestCount(), 2);
    RunSeconds(0.4);
    EXPECT_TRUE(AwaitConnection());
}

TEST_F(NetworkTimeTest, OfflineItKeepsTryingInSilence) {
    // Made without the fixture's Start, so the game never goes online. Twelve seconds leave room
    // for repeated attempts, none of which may warn.
    service = Services().Make<NTPService>();
    RunSeconds(12.0);
    EXPECT_FALSE(service->IsConnected());
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    service->Dispose();
    // A few frames let the cancelled loop wind up before the pending tasks are counted.
    RunFrames(3);
    EXPECT_EQ(PendingTaskCount(), 0);
}

/// A program that is ended with this object.
class Child {
public:
    // Taken by value because posix_spawn wants writable strings and an array closed by a null
    // pointer. It does not search PATH, so the first argument has to be the program's full path.
    explicit Child(Texts arguments) {
        std::vector<char*> pointers;
        for (std::string& argument : arguments) {
            pointers.push_back(argument.data());
        }
        pointers.push_back(nullptr);
        if (posix_spawn(&_id, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
            throw std::runtime_error("Cannot start " + arguments[0]);
        }
    }
    ~Child() {
        kill(_id, SIGKILL);
        // A killed process stays in the process table until its parent waits for it; the wait also
        // means that it has really ended when the destructor returns.
        waitpid(_id, nullptr, 0);
    }

private:
    pid_t _id = 0;
};

TEST_F(NetworkTimeTest, ARealTimeServerIsUnderstood) {
    const std::string chronyd = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                "../../chrony/usr/sbin/chronyd";
    if (!Files::Exists(chronyd)) {
        GTEST_SKIP() << "chronyd is missing: run scripts/unpack-chronyd";
    }
    // The temporary server is given a port by the system and closes at the end of this statement,
    // which leaves the port for chronyd to take.
    const std::uint16_t freePort = TimeServer("").Port();
    // chronyd must neither touch the system clock nor need root, and with "local" it serves its
    // own clock without having a source. Everything it writes goes to the test's data folder.
    const Child server({chronyd, "-d", "-x", "-U", "-u", "root", "port " + ToText(freePort),
                        "bindaddress 127.0.0.1", "allow 127.0.0.1", "local stratum 8", "cmdport 0",
                        "bindcmdaddress /", "-4", "pidfile " + DataFolder() + "/chronyd.pid"});
    Start(freePort);

    // Until the server listens, attempts are refused; game time has to pass for the next one.
    ASSERT_TRUE(AwaitNetwork([&] {
        RunFrames();
        return service->IsConnected();
    }));
    // Holds for an empty list too, as the server may already be listening at the first attempt.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("refused")));
    EXPECT_NEAR(service->UtcNow().SecondsSince(WallClock::OfDevice().utcNow()), 0.0, 10.0);
}

using SignInTest = ServicesTest;

TEST_F(SignInTest, OnlyASuccessfulSignInGivesAUser) {
    for (const std::string status : {"Success", "Failed"}) {
        Restart();
        SetUpGame();
        Configure("configs/providers/games_sign_in.json",
                  Json::Object({{"status", status}}).Dump());
        const auto service = Services().Make<PlayGamesAuthenticationService>();
        const Task login = service->LoginGooglePlayGames();
        // No frame has run yet, so the sign-in cannot have finished. A failed one must also
        // finish, or the wait below runs out, and it leaves the name empty.
        EXPECT_EQ(service->UserId(), "");
        ASSERT_TRUE(RunUntil([&] { return login.IsDone(); }));
        EXPECT_EQ(service->UserName(), status == "Success" ? "Player" : "");
    }
}

}  // namespace
}  // namespace Testing
