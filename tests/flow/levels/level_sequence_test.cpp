/*
 * Checks how a running level number maps to a set and a level within it, both in plain order and
 * in a random draw. Each lookup builds a new sequence from the shared settings.
 */
#include "flow/levels/level_sequence.h"

#include <set>

#include "support/engine_test.h"

namespace Game {
namespace {

using Position = std::pair<int, int>;

/// Sets of two and three levels; the second is looped.
class LevelSequenceTest : public Testing::EngineTest {
protected:
    LevelSequenceTest() {
        settings.sets.resize(2);
        settings.sets[0].levels.resize(2);
        settings.sets[1].levels.resize(3);
        settings.sets[1].isLooped = true;
    }

    Position StartOn(int level) const {
        const LevelSequence sequence(settings, level);
        return {sequence.SetIndex(), sequence.LevelIndex()};
    }

    LevelsSettings settings;
};

TEST_F(LevelSequenceTest, NumbersRunAcrossTheSetsAndLoop) {
    EXPECT_EQ(LevelSequence(settings, 1).TotalLevels(), 5);
    // Counts the two levels of the set that is not looped.
    EXPECT_EQ(LevelSequence(settings, 1).UniqueLevelsCount(), 2);
    EXPECT_EQ(StartOn(2), Position(0, 1));
    EXPECT_EQ(StartOn(5), Position(1, 2));
    // 8 is past the five levels and lands where 3 would, on the first level of the second set. A
    // negative number gives the very first level.
    EXPECT_EQ(StartOn(8), Position(1, 0));
    EXPECT_EQ(StartOn(-3), Position(0, 0));
}

TEST_F(LevelSequenceTest, ADrawRepeatsNoLevelUntilAllHaveComeUp) {
    settings.LevelsEndSelection = LevelsEndSelection::RandomNotRepeatLevel;
    for (int round = 1; round <= 2; ++round) {
        std::set<Position> drawn;
        for (int i = 1; i <= 5; ++i) {
            // Round 1 asks for 6 to 10 and round 2 for 11 to 15. Each number gets its own sequence
            // object, so the draw cannot rely on what an earlier object remembered.
            drawn.insert(StartOn(round * 5 + i));
        }
        EXPECT_EQ(drawn.size(), 5u);
    }
}

}  // namespace
}  // namespace Game
