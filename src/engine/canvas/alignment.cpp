/*
 * Reads alignments and margins from the short forms that content may use, and stores them as plain
 * numbers.
 */
#include "engine/canvas/alignment.h"

#include <utility>

namespace Engine {
namespace {

// Y grows upwards, so the top row has y = 1.
constexpr std::pair<std::string_view, Vec2> NamedPoints[] = {
    {"top-left", {0.0f, 1.0f}},    {"top", {0.5f, 1.0f}},    {"top-right", {1.0f, 1.0f}},
    {"left", {0.0f, 0.5f}},        {"center", {0.5f, 0.5f}}, {"right", {1.0f, 0.5f}},
    {"bottom-left", {0.0f, 0.0f}}, {"bottom", {0.5f, 0.0f}}, {"bottom-right", {1.0f, 0.0f}},
};

}  // namespace

void Alignment::ReadJson(const Json& json, const ReadContext&) {
    if (!json.IsString()) {
        FromJson(json, fraction);
        return;
    }
    // Names must match exactly, including case; an unknown one throws.
    for (const auto& [name, point] : NamedPoints) {
        if (name == json.AsString()) {
            fraction = point;
            return;
        }
    }
    throw DataError(
        Format(R"({0} is not "center", a side or a corner such as "top-left")", json.Dump()));
}

void Margins::ReadJson(const Json& json, const ReadContext&) {
    // Three or more entries are read as separate sides.
    if (json.IsArray() && json.AsArray().size() > 2) {
        std::array<float, 4> sides{};
        FromJson(json, sides);
        *this = {sides[0], sides[1], sides[2], sides[3]};
    } else {
        // [10, 4] gives left and right 10, top and bottom 4.
        Vec2 both;
        FromJson(json, both);
        *this = {both.x, both.y, both.x, both.y};
    }
}

}  // namespace Engine
