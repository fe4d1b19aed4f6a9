#pragma once

#include <optional>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/fields.h"

namespace Engine {

/// A value over time. In content, either an ease's name, which runs from 0 to 1 over 0..1, or keys
/// `[[time, value], ...]`, through which it passes smoothly without overshooting any. Two keys give
/// a straight line. Left out, it is `Linear`.
class Curve {
public:
    Curve() = default;
    Curve(Ease ease) : _ease(ease) {}
    /// Times must rise.
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

    /// Holds its first and last value outside the keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Length() const { return _keys.empty() ? 1.0f : _keys.back().x; }

    void ReadJson(const Json& json, const ReadContext& context);

private:
    float SlopeAt(std::size_t index) const;

    Ease _ease = Ease::Linear;
    std::vector<Vec2> _keys;
};

}  // namespace Engine
