/*
 * Runs an ease while there are no keys, and otherwise a cubic between the two keys around the
 * time, with slopes taken from the neighbouring secants.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return Engine::Evaluate(_ease, time);
    }
    const auto next =
        std::find_if(_keys.begin(), _keys.end(), [time](Vec2 key) { return key.x > time; });
    // Outside the keys there is no pair to blend. This also settles a single key, for which
    // SlopeAt would have no secant.
    if (next == _keys.begin() || next == _keys.end()) {
        return next == _keys.begin() ? _keys.front().y : _keys.back().y;
    }
    const std::size_t index = next - _keys.begin() - 1;
    const Vec2 span = *next - _keys[index];
    const float t = (time - _keys[index].x) / span.x;
    const float bend = (1.0f - t) * SlopeAt(index) - t * SlopeAt(index + 1);
    return _keys[index].y + span.y * t * t * (3.0f - 2.0f * t) + span.x * t * (1.0f - t) * bend;
}

// Starts from a blank curve, since keys left from before would win over an ease read now.
void Curve::ReadJson(const Json& json, const ReadContext& context) {
    *this = {};
    if (json.IsString()) {
        FromJson(json, _ease, context);
        return;
    }
    FromJson(json, _keys, context);
    // Equal times are refused too: they would make a span of zero, by which Evaluate and SlopeAt
    // divide.
    const auto isOutOfOrder = [](Vec2 key, Vec2 next) { return next.x <= key.x; };
    if (std::adjacent_find(_keys.begin(), _keys.end(), isOutOfOrder) != _keys.end()) {
        throw DataError("the times of the keys must rise");
    }
}

float Curve::SlopeAt(std::size_t index) const {
    const auto secant = [this](std::size_t from) {
        const Vec2 span = _keys[from + 1] - _keys[from];
        return span.y / span.x;
    };
    // An end key uses its one secant twice, so keys (0, 0) and (2, 4) both get slope 2.
    const float before = secant(index == 0 ? 0 : index - 1);
    const float after = secant(std::min(index, _keys.size() - 2));
    // The harmonic mean keeps the curve between its keys; peaks and valleys are level.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

}  // namespace Engine
