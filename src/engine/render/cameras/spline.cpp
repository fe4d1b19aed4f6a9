/*
 * Runs a smooth curve through points and measures it, so that equal fractions cover equal
 * distances. Setting the points fills a table of lengths, and a query turns its fraction into a
 * place through that table before it evaluates the curve. Points and table must change together.
 */
#include "engine/render/cameras/spline.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int SamplesPerSpan = 32;

}  // namespace

void Spline::Describe(Fields& fields) {
    fields.Required("points", _points);
    if (fields.IsReading()) {
        SetPoints(_points);
    }
}

// Throws before anything is changed when there are too few points, so LocalPoint() has a span to
// work on whenever it has points.
void Spline::SetPoints(std::vector<Vec3> points) {
    if (points.size() < 2) {
        throw DataError("a spline needs two or more").Within("points");
    }
    _points = std::move(points);
    _lengths = {0.0f};
    Vec3 previous = _points[0];
    for (int sample = 1; sample <= int(_points.size() - 1) * SamplesPerSpan; ++sample) {
        const Vec3 point = LocalPoint(float(sample) / SamplesPerSpan);
        _lengths.push_back(_lengths.back() + Distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::PositionAt(float fraction) const {
    return GetTransform().TransformPoint(LocalPoint(PlaceOf(fraction)));
}

Vec3 Spline::DirectionAt(float fraction) const {
    constexpr float Reach = 0.01f;
    const float place = PlaceOf(fraction);
    // Beyond an end LocalPoint() stays on the end point, so there the chord covers one side only.
    const Vec3 chord = LocalPoint(place + Reach) - LocalPoint(place - Reach);
    return GetTransform().LocalToWorld().TransformVector(chord).Normalized();
}

Vec3 Spline::LocalPoint(float place) const {
    if (_points.empty()) {
        return {};
    }
    // A cubic for each span, which leaves each point parallel to the line between its neighbours.
    const int last = int(_points.size()) - 1;
    // The last point belongs to the span before it: with three points, place 2 is span 1 at t = 1.
    const int span = std::clamp(int(place), 0, last - 1);
    const Vec3 from = _points[span];
    const Vec3 to = _points[span + 1];
    const auto tangentAt = [&](int index) {
        const Vec3 across = _points[std::min(index + 1, last)] - _points[std::max(index - 1, 0)];
        return across.Normalized() * Distance(from, to);  // So a short span makes no loop.
    };
    const float t = Clamp01(place - float(span));
    const float rest = 1.0f - t;
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t)) +
           (tangentAt(span) * rest - tangentAt(span + 1) * t) * (t * rest);
}

float Spline::PlaceOf(float fraction) const {
    if (_lengths.empty()) {
        return 0.0f;
    }
    const float distance = Clamp01(fraction) * Length();
    // The search leaves out the first and last entry, so next[-1] and *next both exist even at
    // fractions 0 and 1.
    const auto next = std::lower_bound(_lengths.begin() + 1, _lengths.end() - 1, distance);
    const float sample =
        float(next - _lengths.begin() - 1) + InverseLerp(next[-1], *next, distance);
    return sample / SamplesPerSpan;
}

}  // namespace Engine
