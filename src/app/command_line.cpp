/*
 * Turns the program's arguments into the settings the host starts with. ReadCommandLine begins
 * from defaults and walks the arguments left to right, so a repeated option overwrites its earlier
 * value. An option that takes a value pulls in the next argument, and a malformed one leaves as
 * std::invalid_argument before any settings are returned.
 */
#include "app/command_line.h"

#include <stdexcept>

#include "engine/core/text.h"

namespace Game {
namespace {

void ReadSize(const std::string& text, Engine::HostSettings& settings) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    const std::vector<std::string> sides = Engine::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A text that doesn't split into exactly two parts counts as 0 pixels, and so does a part
        // that ParseInt can't read, so both fail the range check below. "800x600" gives 800 and
        // 600, while "800" gives 0 and throws.
        const int pixels = sides.size() == 2 ? Engine::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < Smallest || pixels > Largest) {
            throw std::invalid_argument(
                Engine::Format("--size takes WIDTHxHEIGHT, each from {0} to {1}, not \"{2}\".",
                               Smallest, Largest, text));
        }
        return pixels;
    };
    settings.width = side(0);
    settings.height = side(1);
}

}  // namespace

const std::string_view Usage = R"(Usage: afterhours [OPTION]...
A first-person game of hunting and hiding, in public places after closing time.

  --data DIR   keep saves and settings in DIR (default: ~/.local/share/after-hours)
  --size WxH   open the window at this size (default: 1280x720)
  --offline    send nothing over the network
  --help       show this text
)";

std::optional<Engine::HostSettings> ReadCommandLine(std::span<const std::string> arguments) {
    Engine::HostSettings settings{.title = "After Hours",
                                  .icon = "pictures/ui/app_icon.png",
                                  .dataFolder = Engine::UserDataFolder("after-hours")};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves the loop's own index, so the value isn't read again as an option. With --size as
        // the last argument, i reaches arguments.size() and this throws.
        const auto value = [&]() -> const std::string& {
            ++i;
            if (i == arguments.size() || arguments[i].empty()) {
                throw std::invalid_argument(option + " needs a value.");
            }
            return arguments[i];
        };
        if (option == "--help") {
            // Arguments after --help are never checked, but a bad one before it still throws.
            return std::nullopt;
        } else if (option == "--data") {
            settings.dataFolder = value();
        } else if (option == "--size") {
            ReadSize(value(), settings);
        } else if (option == "--offline") {
            settings.isOffline = true;
        } else {
            throw std::invalid_argument("There is no option \"" + option + "\"; see --help.");
        }
    }
    return settings;
}

}  // namespace Game
