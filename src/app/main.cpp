/*
 * Reads the command line, then either runs the game in a window or prints the usage text.
 */
#include <iostream>
#include <vector>

#include "app/command_line.h"
#include "app/launch.h"

int main(int count, char** arguments) {
    try {
        // Skips the program's name, so a count of 3 gives two options.
        const std::vector<std::string> options(arguments + 1, arguments + count);
        if (const auto settings = Game::ReadCommandLine(options)) {
            Engine::RunInWindow(*settings, Game::Launch);
        } else {
            // Reaching the end of main this way returns 0.
            std::cout << Game::Usage;
        }
    } catch (const std::exception& error) {
        std::cerr << "afterhours: " << error.what() << '\n';
        return 1;
    }
}
