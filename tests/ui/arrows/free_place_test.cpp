#include "ui/arrows/free_place.h"

#include <vector>

#include "support/engine_test.h"

namespace Game {
namespace {

using Engine::Rect;
using Engine::Vec2;

TEST(FreePlaceTest, TheShortestWayOutWinsAndThePreviousOneBreaksATie) {
    const Rect screen{{0, 0}, {100, 100}};
    const Rect box{{10, 10}, {20, 20}};
    const Rect corner{{15, 15}, {100, 100}};  // Left or down, 5 either way.
    const struct {
        const char* name;
        Rect box;
        std::vector<Rect> taken;
        Vec2 previous;
        Vec2 shift;
    } cases[] = {
        {"clear already", box, {{{50, 50}, {60, 60}}}, {}, {0, 0}},
        {"off the screen", {{-5, 10}, {5, 20}}, {}, {}, {5, 0}},
        {"a column in the way", box, {{{18, 0}, {40, 100}}}, {}, {-2, 0}},
        {"down, as before", box, {corner}, {0, -5}, {0, -5}},
        {"left, as before", box, {corner}, {-5, 0}, {-5, 0}},
        {"past both of two columns",
         {{40, 10}, {50, 20}},
         {{{30, 0}, {45, 100}}, {{45, 0}, {55, 100}}},
         {},
         {15, 0}},
        {"no room at all", {{-5, 10}, {5, 20}}, {screen}, {}, {5, 0}},
    };
    for (const auto& [name, moved, taken, previous, shift] : cases) {
        EXPECT_EQ(ShiftToFreePlace(moved, screen, taken, previous), shift) << name;
    }
}

}  // namespace
}  // namespace Game
