/*
 * Checks the option parser: what each option sets, and which arguments it must reject with
 * `std::invalid_argument`.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, ReadsEachOption) {
    const auto settings =
        ReadCommandLine(Arguments{"--size", "800x450", "--offline", "--data", "saves"});
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->width, 800);
    EXPECT_EQ(settings->height, 450);
    EXPECT_EQ(settings->dataFolder, "saves");
    EXPECT_TRUE(settings->isOffline);
    EXPECT_FALSE(ReadCommandLine({})->isOffline);
    // Asking for help gives no settings, even beside a valid option.
    EXPECT_FALSE(ReadCommandLine(Arguments{"--offline", "--help"}));
}

TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
    // In order: an unknown option, a missing value, no height, a zero width, a third number, and a
    // height beyond 32 bits, which must not surface as `std::out_of_range`.
    const Arguments cases[] = {{"--fast"},
                               {"--data"},
                               {"--size", "800"},
                               {"--size", "0x450"},
                               {"--size", "800x450x2"},
                               {"--size", "800x99999999999"}};
    for (const Arguments& arguments : cases) {
        EXPECT_THROW(ReadCommandLine(arguments), std::invalid_argument) << arguments.back();
    }
}

}  // namespace
}  // namespace Game
