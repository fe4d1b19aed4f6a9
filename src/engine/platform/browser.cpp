/*
 * Hands a web address to `xdg-open` in a child process. True means that the child was started, not
 * that a page has appeared.
 */
#include "engine/platform/browser.h"

#include <array>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Engine {

bool OpenLink(const std::string& url) {
    if (Application::Get().isOffline) {
        Log::Info("Offline, so not opening " + url);
        return false;
    }
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not a web address: " + url);
        return false;
    }

    // No shell is involved, so nothing in the address can be taken for a command.
    std::string opener = "xdg-open";
    std::string address = url;
    // The first argument is the program's own name, and the null ends the list.
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("There is no browser to open " + url);
        return false;
    }
    // An ended child stays a zombie until it is waited for.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace Engine
