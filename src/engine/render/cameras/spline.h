#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A smooth path through two or more points of its object's own space. Fractions run from 0 to 1,
/// evenly by distance; answers are in world space.
class Spline final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Throws `DataError` for fewer than two.
    void SetPoints(std::vector<Vec3> points);

    /// In the object's own units.
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    Vec3 PositionAt(float fraction) const;
    /// The way it runs there, of unit length.
    Vec3 DirectionAt(float fraction) const;

private:
    /// `place` counts points: 1.5 lies between the second and the third.
    Vec3 LocalPoint(float place) const;
    float PlaceOf(float fraction) const;

    std::vector<Vec3> _points;
    std::vector<float> _lengths;  ///< The distance from the start, at even steps of the place.
};

}  // namespace Engine
