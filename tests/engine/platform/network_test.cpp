/*
 * Checks requests, name look-ups, sockets and opened links against servers on the local machine.
 * Tests start offline and call GoOnline before anything is expected to get through. Answers come
 * back as tasks, which Await drives to their end before it takes the result. ScopedVariable swaps
 * environment variables for the tests that depend on them.
 */
#include "engine/platform/network.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/browser.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "support/loopback_server.h"
#include "support/online_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        // The old value is copied into a string, because the setenv below may invalidate the
        // pointer that getenv returned.
        if (const char* before = std::getenv(name)) {
            _before = before;
        }
        setenv(name, value.c_str(), 1);
    }
    // A variable that was unset is removed again rather than left empty, which is why the old
    // value is optional.
    ~ScopedVariable() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

private:
    // Just the pointer is kept, so the name must outlive this object; string literals do.
    const char* _name;
    std::optional<std::string> _before;
};

class NetworkTest : public OnlineTest {
public:
    template <class T>
    T Await(TaskOf<T> task) {
        // These are EXPECT checks because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns T.
        EXPECT_FALSE(task.IsDone()) << "The answer must not come inside the call";
        EXPECT_TRUE(AwaitNetwork([&] { return task.IsDone(); }));
        return task.Result();
    }

    static LoopbackServer SilentServer() {
        // An empty answer leaves the client waiting, so such a request can end by its time limit
        // or by a quit.
        return {LoopbackServer::Protocol::Tcp, [](const std::string&) { return std::nullopt; }};
    }
};

TEST_F(NetworkTest, HeadGivesTheStatusOrNothing) {
    GoOnline();
    // An error status such as 503 is still an answer, so it comes back as the number and not as
    // nothing.
    for (const int status : {204, 503}) {
        const LoopbackServer server = LoopbackServer::Http(status);
        EXPECT_EQ(Await(Network::Head(*this, server.Url(), 15.0f)), status);
    }
    const LoopbackServer silent = SilentServer();
    EXPECT_EQ(Await(Network::Head(*this, silent.Url(), 0.1f)), std::nullopt);
    EXPECT_EQ(Await(Network::Head(*this, "file:///etc/hosts", 15.0f)), std::nullopt);
}

TEST_F(NetworkTest, QuittingDoesNotWaitForARequestsTimeOut) {
    GoOnline();
    const LoopbackServer silent = SilentServer();
    Network::Head(*this, silent.Url(), 120.0f);
    // Waiting until the server has the request makes sure that Quit meets one still under way.
    ASSERT_TRUE(AwaitNetwork([&] { return silent.RequestCount() == 1; }));

    const auto start = std::chrono::steady_clock::now();
    Quit();
    // The limit lies far below the request's own 120 seconds, so waiting for that would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(NetworkTest, OfflineNothingIsSent) {
    const LoopbackServer server = LoopbackServer::Http(200);
    EXPECT_FALSE(Network::IsReachable());
    EXPECT_EQ(Await(Network::Head(*this, server.Url(), 15.0f)), std::nullopt);
    EXPECT_EQ(Await(Network::LookUp(*this, "localhost")), std::nullopt);
    EXPECT_THROW(UdpSocket({127, 0, 0, 1}, server.Port()), std::system_error);
    // Checked after all the attempts, so that one count covers them.
    EXPECT_EQ(server.RequestCount(), 0);

    GoOnline();
    EXPECT_EQ(Await(Network::LookUp(*this, "localhost")), (Ipv4Address{127, 0, 0, 1}));
}

TEST_F(NetworkTest, ALinkReachesTheBrowserAsOneArgument) {
    const std::string opener = DataFolder() + "/xdg-open";
    Files::WriteAtomically(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.link\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", DataFolder());
    // A shell would split this link at the ampersand, semicolon and space and run the part in
    // brackets, so finding it whole shows that no shell read it.
    const std::string link = "https://example.com/?a=1&b=$(false); c";

    EXPECT_FALSE(OpenLink(link));
    GoOnline();
    // A leading dash would make the opener take the text for an option.
    EXPECT_FALSE(OpenLink("--help"));
    EXPECT_FALSE(OpenLink("file:///etc/hosts"));
    ASSERT_TRUE(OpenLink(link));
    // The opener runs as a process of its own, so its file may appear some time after OpenLink
    // returns.
    EXPECT_TRUE(AwaitNetwork([&] { return Files::Read(opener + ".link") == link; }));
}

TEST(DeviceTest, TheLocaleIsLanguageAndCountry) {
    // The encoding after the dot and the variant after the @ are dropped, and the underscore
    // becomes a hyphen. "C" names no language and gives an empty locale.
    for (const auto& [setting, locale] : std::vector<std::pair<std::string, std::string>>{
             {"pt_BR.UTF-8", "pt-BR"}, {"th", "th"}, {"es_ES@euro", "es-ES"}, {"C.UTF-8", ""}}) {
        const ScopedVariable variable("LC_ALL", setting);
        EXPECT_EQ(Device().locale, locale);
    }
}

}  // namespace
}  // namespace Testing
