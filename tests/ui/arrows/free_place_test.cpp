/*
 * Checks the search that moves a box by the shortest way to a free place on the screen. One test
 * lists cases worked out by hand; the other compares the search with a slow reference,
 * TryEveryShift, on 3000 random layouts. The reference weighs the length of a shift together with
 * its distance from the previous one, which keeps a box from hopping between equal places.
 */
#include "ui/arrows/free_place.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Engine::Rect;
using Engine::Vec2;

TEST(FreePlaceTest, TheShortestWayOutWinsAndThePreviousOneBreaksATie) {
    const Rect screen{{0, 0}, {100, 100}};
    const Rect box{{10, 10}, {20, 20}};
    const Rect corner{{15, 15}, {100, 100}};  // Left or down, 5 either way.
    // The two columns together cover 30 to 55, so a box at 40 to 50 needs 20 to the left but 15 to
    // the right. With no room at all, the answer just brings the box onto the screen: from -5 that
    // is 5.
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

/// Every shift that clears something, tried in turn: what the search must find for all it skips.
Vec2 TryEveryShift(Rect box, Rect bounds, const std::vector<Rect>& taken, Vec2 previous) {
    const auto stops = [&](float Vec2::* axis) {
        // The lower limit is applied last, so it wins for a box larger than the bounds. For a box
        // at -5 to 5 and bounds from 0, a shift of 0 becomes 5.
        const auto inBounds = [&](float shift) {
            return std::max(std::min(shift, bounds.max.*axis - box.max.*axis),
                            bounds.min.*axis - box.min.*axis);
        };
        // The first entry is the smallest shift onto the bounds. The first entries of both axes
        // form the answer when nothing is free.
        std::vector<float> all = {inBounds(0.0f)};
        for (const Rect& other : taken) {
            all.push_back(inBounds(other.min.*axis - box.max.*axis));
            all.push_back(inBounds(other.max.*axis - box.min.*axis));
        }
        return all;
    };
    const std::vector<float> across = stops(&Vec2::x);
    const std::vector<float> up = stops(&Vec2::y);
    Vec2 best{across.front(), up.front()};
    float lowestCost = std::numeric_limits<float>::max();
    for (const float x : across) {
        for (const float y : up) {
            const Vec2 shift{x, y};
            // In the corner case above, going down again costs 5, while going left costs 5 + 0.4 *
            // 7.07, about 7.83, so the old choice stays.
            const float cost = shift.Length() + 0.4f * (shift - previous).Length();
            // Overlaps of up to half a unit are let pass, so touching edges and rounding errors
            // count as free.
            const bool isFree = std::ranges::none_of(taken, [&](Rect other) {
                return box.min.x + shift.x + 0.5f < other.max.x &&
                       other.min.x + 0.5f < box.max.x + shift.x &&
                       box.min.y + shift.y + 0.5f < other.max.y &&
                       other.min.y + 0.5f < box.max.y + shift.y;
            });
            // A tie goes to the shift tried first, so the order of the stops is part of the
            // result.
            if (isFree && cost < lowestCost) {
                best = shift;
                lowestCost = cost;
            }
        }
    }
    return best;
}

TEST(FreePlaceTest, CrowdedScreensGetTheShiftThatTryingEveryOneFinds) {
    Engine::RandomGenerator random(11);
    const Rect screen{{0, 0}, {1280, 720}};
    for (int i = 0; i < 3000; ++i) {
        // Whole pixels in half of the cases, where ties are common.
        const auto pixel = [&](float min, float max) {
            const float value = random.Range(min, max);
            return i % 2 == 0 ? std::round(value) : value;
        };
        const auto someBox = [&](float size) {
            // From -40 on, a small box can lie wholly off the screen.
            const Vec2 min{pixel(-40.0f, 1240.0f), pixel(-40.0f, 680.0f)};
            return Rect{min, min + Vec2{pixel(20.0f, size), pixel(20.0f, size)}};
        };
        const Rect box = someBox(120.0f);
        std::vector<Rect> taken(std::size_t(random.Range(0, 9)));
        for (Rect& other : taken) {
            other = someBox(400.0f);
        }
        // No shift, any shift, or the answer for a box a few pixels off, as from the last frame.
        Vec2 previous;
        if (const float kind = random.Value(); kind < 0.3f) {
            previous = {pixel(-200.0f, 200.0f), pixel(-200.0f, 200.0f)};
        } else if (kind < 0.7f) {
            // Both corners move by the same amount, so the box keeps its size.
            const Vec2 off{pixel(-3.0f, 3.0f), pixel(-3.0f, 3.0f)};
            previous = TryEveryShift({box.min + off, box.max + off}, screen, taken, {});
        }
        EXPECT_EQ(ShiftToFreePlace(box, screen, taken, previous),
                  TryEveryShift(box, screen, taken, previous))
            << i;
    }
}

}  // namespace
}  // namespace Game
