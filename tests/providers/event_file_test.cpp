/*
 * Appends 200 numbered events to a file limited to 1000 bytes, checking the limit after each one,
 * and then that the remaining lines run unbroken up to the newest.
 */
#include "providers/analytics/event_file.h"

#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;

using EventFileTest = EngineTest;

TEST_F(EventFileTest, AFullFileKeepsItsNewestLinesWhole) {
    constexpr std::size_t Capacity = 1000;
    const std::string path = DataFolder() + "/analytics/test.jsonl";
    Game::EventFile file("test", Capacity);
    EXPECT_FALSE(Files::Exists(path));

    for (int i = 1; i <= 200; ++i) {
        file.Append("step", Json::Object({{"number", i}}));
        ASSERT_LE(Files::Read(path)->size(), Capacity);
    }

    std::vector<std::string> lines = Split(*Files::Read(path), '\n');
    // The text ends in a line break, so the last piece is no line.
    lines.pop_back();
    ASSERT_GT(lines.size(), 10u);
    // With 25 lines left, counting starts at 175 and expects 176 to 200.
    int number = 200 - int(lines.size());
    for (const std::string& line : lines) {
        EXPECT_EQ(line, R"({"name":"step","params":{"number":)" + ToText(++number) + "}}");
    }
}

}  // namespace
}  // namespace Testing
