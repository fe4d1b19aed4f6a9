// Measures one side of the game's speed. scripts/bench runs them all.
#include <iostream>
#include <map>

#include "bench/sections.h"

int main(int count, char** arguments) {
    const std::map<std::string, void (*)(const std::string&)> sections = {
        {"room", Bench::MeasureEngineRoom},     {"frames", Bench::MeasureFrames},
        {"loads", Bench::MeasureLoads},         {"matches", Bench::MeasureMatches},
        {"crowds", Bench::MeasureCrowds},       {"start", Bench::MeasureStart},
        {"window", Bench::MeasureWindowMemory},
    };
    if (count != 3 || !sections.contains(arguments[1])) {
        std::cerr << "usage: bench room|frames|loads|matches|crowds|start|window DATA_DIR\n";
        return 1;
    }
    try {
        sections.at(arguments[1])(arguments[2]);
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
