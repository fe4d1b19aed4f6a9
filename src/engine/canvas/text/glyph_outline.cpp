/*
 * Turns contours into short straight segments and measures a signed distance field from them.
 * MoveTo, LineTo and CurveTo move a pen and collect the segments; Distances then finds how near
 * each texel's closest edge is, and takes the sign from the winding of the contours around it. The
 * winding is only right if the contours end where they began.
 */
#include "engine/canvas/text/glyph_outline.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float LongestSegment = 3.0f;  ///< Texels.

int StepsFor(float length) {
    return std::max(1, int(std::ceil(length / LongestSegment)));
}

}  // namespace

void GlyphOutline::LineTo(Vec2 end) {
    const Vec2 start = _pen;
    const int steps = StepsFor(Distance(start, end));
    // Nothing is added for a line of no length, as Distances divides by the squared length. The
    // last step takes the end itself, so rounding leaves no gap before the next line.
    for (int step = 1; step <= steps && start != end; ++step) {
        const Vec2 next = step == steps ? end : Lerp(start, end, float(step) / float(steps));
        _segments.push_back({_pen, next});
        _pen = next;
    }
}

// A quadratic curve is the cubic whose two controls lie two thirds of the way from its ends to the
// single control.
void GlyphOutline::CurveTo(Vec2 control, Vec2 end) {
    CurveTo(Lerp(_pen, control, 2.0f / 3.0f), Lerp(end, control, 2.0f / 3.0f), end);
}

void GlyphOutline::CurveTo(Vec2 first, Vec2 second, Vec2 end) {
    const Vec2 start = _pen;
    const int steps =
        1 + StepsFor(Distance(start, first) + Distance(first, second) + Distance(second, end));
    for (int step = 1; step < steps; ++step) {
        const float t = float(step) / float(steps);
        const Vec2 middle = Lerp(first, second, t);
        LineTo(
            Lerp(Lerp(Lerp(start, first, t), middle, t), Lerp(middle, Lerp(second, end, t), t), t));
    }
    LineTo(end);
}

std::vector<float> GlyphOutline::Distances(Vec2 corner, int width, int height, float reach) const {
    const Vec2 origin = corner + Vec2{0.5f, 0.5f};
    // Starting from the square of reach caps the distances, and waiting with the roots means one
    // for each texel.
    std::vector<float> field(std::size_t(width * height), reach * reach);  // Squared at first.
    for (const Segment& segment : _segments) {
        if (IsBuried(segment)) {
            continue;
        }
        const Vec2 from = segment.from - origin;
        const Vec2 along = segment.to - segment.from;
        const Vec2 perLength = along / along.LengthSquared();
        const Vec2 middle = from + along / 2.0f;
        // No texel further than this from the middle can be within reach of the segment, so the
        // rest are not visited.
        const float radius = reach + along.Length() / 2.0f;
        const int right = std::min(width - 1, int(middle.x + radius));
        const int top = std::min(height - 1, int(middle.y + radius));
        for (int y = std::max(0, int(middle.y - radius)); y <= top; ++y) {
            float* row = field.data() + y * width;
            for (int x = std::max(0, int(middle.x - radius)); x <= right; ++x) {
                const Vec2 offset = Vec2{float(x), float(y)} - from;
                const Vec2 gap = offset - along * Clamp01(Dot(offset, perLength));
                row[x] = std::min(row[x], gap.LengthSquared());
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        const std::vector<Crossing> crossings = CrossingsAt(origin.y + float(y));
        for (int x = 0; x < width; ++x) {
            float& value = field[y * width + x];
            value = IsInside(crossings, origin.x + float(x)) ? std::sqrt(value) : -std::sqrt(value);
        }
    }
    return field;
}

std::vector<GlyphOutline::Crossing> GlyphOutline::CrossingsAt(float y) const {
    std::vector<Crossing> crossings;
    for (const auto& [from, to] : _segments) {
        // One end counts and the other does not, so a contour that passes through a shared corner
        // is crossed there once. Level segments are never crossed, which also spares InverseLerp a
        // division by zero.
        if ((from.y <= y) != (to.y <= y)) {
            crossings.push_back(
                {Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)), to.y > y ? 1 : -1});
        }
    }
    return crossings;
}

bool GlyphOutline::IsInside(const std::vector<Crossing>& crossings, float x) {
    int winding = 0;
    for (const Crossing& crossing : crossings) {
        // Overlapping contours that run the same way add up to 2 and stay inside; a hole's contour
        // runs the other way and cancels to 0.
        winding += crossing.x < x ? crossing.direction : 0;
    }
    return winding != 0;
}

bool GlyphOutline::IsBuried(Segment segment) const {
    const Vec2 middle = (segment.from + segment.to) / 2.0f;
    const Vec2 along = (segment.to - segment.from).Normalized();
    const Vec2 aside = Vec2{-along.y, along.x} * 0.05f;
    const auto isInk = [this](Vec2 point) { return IsInside(CrossingsAt(point.y), point.x); };
    return isInk(middle + aside) && isInk(middle - aside);
}

}  // namespace Engine
