#include "ui/arrows/free_place.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Game {
namespace {

using Engine::Rect;
using Engine::Vec2;

constexpr float Reluctance = 0.4f;  ///< What leaving the previous shift costs, for each pixel.
constexpr float Touch = 0.5f;       ///< Boxes that overlap by less only touch.

bool Overlap(Rect a, Rect b) {
    return a.min.x + Touch < b.max.x && b.min.x + Touch < a.max.x && a.min.y + Touch < b.max.y &&
           b.min.y + Touch < a.max.y;
}

/// What a shift costs: its length, and a share of the way from the previous one.
float Cost(Vec2 shift, Vec2 previous) {
    return shift.Length() + Reluctance * (shift - previous).Length();
}

/// Along one axis, the best shift is none at all or one that just clears something. Fills
/// `stops`.
void Stops(float Vec2::* axis, Rect box, Rect bounds, std::span<const Rect> taken,
           std::vector<float>& stops) {
    const auto inBounds = [&](float shift) {
        return std::max(std::min(shift, bounds.max.*axis - box.max.*axis),
                        bounds.min.*axis - box.min.*axis);
    };
    stops.clear();
    stops.push_back(inBounds(0.0f));
    for (const Rect& other : taken) {
        stops.push_back(inBounds(other.min.*axis - box.max.*axis));
        stops.push_back(inBounds(other.max.*axis - box.min.*axis));
    }
}

}  // namespace

Vec2 ShiftToFreePlace(Rect box, Rect bounds, std::span<const Rect> taken, Vec2 previous) {
    // Kept between calls: each arrow asks in every frame.
    thread_local std::vector<float> across;
    thread_local std::vector<float> up;
    thread_local std::vector<float> rowCosts;
    Stops(&Vec2::x, box, bounds, taken, across);
    Stops(&Vec2::y, box, bounds, taken, up);
    // No shift costs less than its part across, or its part up, reckoned the same way, so once a
    // cheaper way out is known a column or a row need not be tried: each arrow has a few hundred
    // shifts to weigh.
    rowCosts.clear();
    for (const float y : up) {
        rowCosts.push_back(Cost({0.0f, y}, {0.0f, previous.y}));
    }
    Vec2 best{across.front(), up.front()};
    float lowestCost = std::numeric_limits<float>::max();
    for (const float x : across) {
        if (Cost({x, 0.0f}, {previous.x, 0.0f}) >= lowestCost) {
            continue;
        }
        for (std::size_t row = 0; row < up.size(); ++row) {
            if (rowCosts[row] >= lowestCost) {
                continue;
            }
            const Vec2 shift{x, up[row]};
            const float cost = Cost(shift, previous);
            const Rect moved{box.min + shift, box.max + shift};
            if (cost < lowestCost &&
                std::ranges::none_of(taken, [&](Rect other) { return Overlap(moved, other); })) {
                best = shift;
                lowestCost = cost;
            }
        }
    }
    return best;
}

}  // namespace Game
