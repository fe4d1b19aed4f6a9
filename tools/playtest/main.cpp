// Plays the real game without a person; see docs/playtest.md.
#include <fstream>
#include <iostream>
#include <optional>

#include "app/launch.h"
#include "engine/canvas/screen.h"
#include "engine/core/text.h"
#include "playtest/driver.h"

namespace {

using namespace Engine;

constexpr const char* Usage =
    "usage: playtest --data DIR [--seed N] [--date YYYY-MM-DD] [--size WxH] [--draw] [SCRIPT]";

// The defaults hold for whatever the command line leaves out. An empty data folder is refused
// later, and an empty script means standard input.
struct Options {
    std::string dataFolder;
    int seed = 1;
    Date date{2030, 1, 7};
    int width = 1280;
    int height = 720;
    bool draws = false;
    std::string script;
};

// Turns an empty result of a parser into the usage error, so that ReadOptions needs no check of
// its own after each value.
template <class T>
T Require(std::optional<T> value) {
    if (!value) {
        throw std::runtime_error(Usage);
    }
    return *value;
}

Options ReadOptions(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Moves the index on to the value, so the loop does not take it for an option. When
        // `--seed` is the last word, the index reaches the end and the usage error follows.
        const auto value = [&] {
            return Require(++i < words.size() ? std::optional(words[i]) : std::nullopt);
        };
        if (words[i] == "--data") {
            options.dataFolder = value();
        } else if (words[i] == "--seed") {
            options.seed = Require(ParseInt(value()));
        } else if (words[i] == "--date") {
            options.date = Require(Date::Parse(value()));
        } else if (words[i] == "--size") {
            const std::vector<std::string> sides = Split(value(), 'x');
            options.width = Require(ParseInt(sides.front()));
            // "1280x720" gives two sides. "1280" alone gives one, and so does not pass for a size
            // with a default height.
            options.height = Require(sides.size() == 2 ? ParseInt(sides.back()) : std::nullopt);
        } else if (words[i] == "--draw") {
            // What is left is either an unknown option or the script, and a second script name is
            // an error as well.
            options.draws = true;
        } else if (words[i].starts_with('-') || !options.script.empty()) {
            throw std::runtime_error(Usage);
        } else {
            options.script = words[i];
        }
    }
    if (options.dataFolder.empty() || options.width <= 0 || options.height <= 0) {
        throw std::runtime_error(Usage);
    }
    return options;
}

/// The game from its start to its quitting, as often as the script restarts it.
class Run {
public:
    explicit Run(Options options) : _options(std::move(options)) { Start(); }

    // Handles `restart` itself, since that replaces the very driver to which all other lines go.
    void Execute(const std::string& line) {
        const std::vector<std::string> words = Playtest::Driver::Words(line);
        if (words.empty() || words[0] != "restart") {
            _driver->Execute(line);
            return;
        }
        if (words.size() > 1) {
            // The new date is stored in the options, so it also holds for later restarts that name
            // none.
            _options.date = Require(Date::Parse(words[1]));
        }
        Quit();
        Start();
    }

    void Quit() {
        // The driver was built on the runtime and so goes first. The check comes last, to catch
        // errors that are logged while the game shuts down.
        _driver.reset();
        _runtime.reset();
        FailOnLoggedError();
    }

private:
    void Start() {
        const auto log = [this](LogLevel level, std::string_view message) {
            Log::WriteToStandardError(level, message);
            // Only takes note of the error; the throw comes later, from the driver's callback or
            // from Quit. The sink captures `this`, so a Run must stay where it was built.
            _hasLoggedError |= level == LogLevel::Error;
        };
        _runtime.emplace(RuntimeSettings{.contentFolders = FindContentFolders(),
                                         .dataFolder = _options.dataFolder,
                                         .seed = std::uint64_t(_options.seed),
                                         .wallClock = WallClock::Simulated(_options.date),
                                         .isOffline = true,
                                         .logSink = log});
        // Set before the launch, so that the game starts out with the size asked for.
        Screen::Get().Resize(_options.width, _options.height);
        Game::Launch(*_runtime);
        _driver.emplace(*_runtime, std::cout,
                        Playtest::Driver::Options{_options.draws, std::uint64_t(_options.seed),
                                                  [this] { FailOnLoggedError(); }});
    }

    void FailOnLoggedError() const {
        if (_hasLoggedError) {
            throw std::runtime_error("The game logged an error");
        }
    }

    Options _options;
    // Nothing clears this. Once it is set, a restart throws in Quit and does not get as far as
    // Start.
    bool _hasLoggedError = false;
    std::optional<Runtime> _runtime;
    // Declared after the runtime so that it is destroyed before it, even when an exception skips
    // Quit.
    std::optional<Playtest::Driver> _driver;
};

void RunScript(const Options& options, std::istream& script) {
    Run run(options);
    int number = 1;
    // Counts every line, blank ones too, so that the number in an error matches the script. An
    // error from the last Quit belongs to no line and gets no number.
    for (std::string line; std::getline(script, line); ++number) {
        try {
            run.Execute(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("line {0}, \"{1}\": {2}", number, line, error.what()));
        }
    }
    run.Quit();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const Options options = ReadOptions({arguments + 1, arguments + count});
        std::ifstream file(options.script);
        // An empty name also leaves the file unopened, but then the script comes from standard
        // input.
        if (!options.script.empty() && !file) {
            throw std::runtime_error("Cannot read " + options.script);
        }
        RunScript(options, options.script.empty() ? std::cin : file);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        // Tells the calling shell of the failure; reaching the end of main returns 0.
        return 1;
    }
}
