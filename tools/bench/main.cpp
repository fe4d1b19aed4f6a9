// Measures one side of the game's speed. scripts/bench runs them all.
#include <iostream>
#include <map>
#include <string>

#include "bench/sections.h"

int main(int count, char** arguments) {
    // "matches" has no function here because it takes more arguments and is called on its own
    // below. Its entry lets the check of names accept it, and the null is never called.
    const std::map<std::string, void (*)(const std::string&)> sections = {
        {"room", Bench::MeasureEngineRoom},     {"frames", Bench::MeasureFrames},
        {"loads", Bench::MeasureLoads},         {"matches", nullptr},
        {"crowds", Bench::MeasureCrowds},       {"start", Bench::MeasureStart},
        {"window", Bench::MeasureWindowMemory},
    };
    const bool isMatches = count >= 3 && std::string(arguments[1]) == "matches";
    // The count is tested first, so a missing argument is never read. Three words suit every
    // section, while four or five pass for matches alone: "bench room DATA_DIR x" gets the usage
    // text.
    if ((count != 3 && !(isMatches && count <= 5)) || !sections.contains(arguments[1])) {
        std::cerr << "usage: bench room|frames|loads|matches|crowds|start|window DATA_DIR\n"
                     "       bench matches DATA_DIR LEVEL [Victim|Hunter]\n";
        return 1;
    }
    try {
        if (isMatches) {
            Bench::MeasureMatches(arguments[2], count > 3 ? arguments[3] : "",
                                  count > 4 ? arguments[4] : "");
        } else {
            sections.at(arguments[1])(arguments[2]);
        }
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
