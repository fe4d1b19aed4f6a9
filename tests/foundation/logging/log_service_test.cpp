/*
 * Sends one message per log type and reads the captured lists back, so a message at the wrong
 * level shows up in a comparison.
 */
#include "foundation/logging/log_service.h"

#include "support/engine_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using LogServiceTest = Testing::EngineTest;

TEST_F(LogServiceTest, WritesTagsAtTheRightLevel) {
    EngineLogService log;
    log.Log("m", "A", std::string("B"));
    log.Log("w", LogType::Warning);
    log.Log("e", LogType::Error, "T");
    // An assertion appears in none of the three lists taken below.
    log.Log("a", LogType::Assertion, "T");

    EXPECT_THAT(TakeMessages(), ElementsAre("[A] [B] m"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("w"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[T] e"));
    EXPECT_THROW(log.Log("x", LogType(9)), std::out_of_range);
}

}  // namespace
}  // namespace Game
