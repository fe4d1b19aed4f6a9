#include "engine/render/lighting/sight_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/vector_math.h"

namespace Engine {
namespace {

/// A wall may stop this short of the floor and of the wall height.
constexpr float Gap = 0.02f;
constexpr float Turn = 2.0f * Pi;

using Triangle = std::array<Vec2, 3>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
/// From -Pi to Pi, anticlockwise from +x, and within 2e-6 radians, where the rays lie 6e-3 apart.
/// The library's own is several times slower, and each frame asks this twice for every face of a
/// level that is in view.
float AngleOf(Vec2 v) {
    const Vec2 size{std::abs(v.x), std::abs(v.y)};
    const float largest = std::max(size.x, size.y);
    if (largest == 0.0f) {
        return 0.0f;
    }
    const float t = std::min(size.x, size.y) / largest;  // The tangent of at most an eighth turn.
    const float s = t * t;
    float angle =
        t * (0.99997726f +
             s * (-0.33262347f +
                  s * (0.19354346f + s * (-0.11643287f + s * (0.05265332f - s * 0.01172120f)))));
    angle = size.y > size.x ? 0.5f * Pi - angle : angle;
    angle = v.x < 0.0f ? Pi - angle : angle;
    return v.y < 0.0f ? -angle : angle;
}
float AngleBetween(Vec2 a, Vec2 b) {
    return AngleOf({Dot(a, b), Cross(a, b)});
}

/// Whether upright triangles, given as (along, height), leave no gap in the column at `along`.
bool IsClosed(std::span<const Triangle> triangles, float along, float height) {
    std::vector<std::pair<float, float>> spans;
    for (const Triangle& triangle : triangles) {
        float low = std::numeric_limits<float>::max();
        float high = -low;
        for (std::size_t edge = 0; edge < 3; ++edge) {
            const Vec2 a = triangle[edge];
            const Vec2 b = triangle[(edge + 1) % 3];
            if ((a.x < along) != (b.x < along)) {
                const float y = LerpUnclamped(a.y, b.y, (along - a.x) / (b.x - a.x));
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
        if (low <= high) {
            spans.emplace_back(low, high);
        }
    }
    std::sort(spans.begin(), spans.end());
    float closedTo = 0.0f;
    for (const auto& [low, high] : spans) {
        if (low <= closedTo + Gap) {
            closedTo = std::max(closedTo, high);
        }
    }
    return closedTo >= height - Gap;
}

}  // namespace

SightMap::SightMap(std::span<const StaticSurface> surfaces, float wallHeight)
    : _wallHeight(wallHeight) {
    for (const StaticSurface& surface : surfaces) {
        for (const Facet& facet : surface.facets) {
            if (std::abs(facet.normal.y) < 1e-3f && facet.bounds.min.y <= Gap &&
                facet.bounds.max.y >= wallHeight - Gap) {
                AddWalls(surface, facet);
            }
        }
    }
}

void SightMap::AddWalls(const StaticSurface& surface, const Facet& facet) {
    std::vector<Triangle> triangles;
    std::vector<float> breaks;
    for (const auto& indices : facet.triangles) {
        Triangle& triangle = triangles.emplace_back();
        for (std::size_t corner = 0; corner < 3; ++corner) {
            triangle[corner] = facet.ToPlane(surface.vertices[indices[corner]].position);
            breaks.push_back(triangle[corner].x);
        }
    }
    std::sort(breaks.begin(), breaks.end());
    const auto isSame = [](float a, float b) { return b - a < 1e-3f; };
    breaks.erase(std::unique(breaks.begin(), breaks.end(), isSame), breaks.end());

    bool continues = false;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const bool closed = IsClosed(triangles, 0.5f * (breaks[i] + breaks[i + 1]), _wallHeight);
        if (closed) {
            const Vec2 end = facet.ToWorld({breaks[i + 1], 0.0f}).XZ();
            if (continues) {
                _walls.back().end = end;
            } else {
                _walls.push_back({facet.ToWorld({breaks[i], 0.0f}).XZ(), end, surface.material});
            }
        }
        continues = closed;
    }
}

void SightMap::LookFrom(Vec3 eye, float range) {
    _eye = eye.XZ();
    _eyeAmongWalls = eye.y > 0.0f && eye.y < _wallHeight;
    if (!_eyeAmongWalls) {
        return;
    }
    _reach.fill(std::numeric_limits<float>::max());
    for (const Wall& wall : _walls) {
        const Vec2 start = wall.start - _eye;
        const Vec2 end = wall.end - _eye;
        // Positive in front of the wall. Closer than this, the camera's near plane may cut it open.
        constexpr float MinDistance = 0.1f;
        const float distance = Cross(start, end) / Distance(start, end);
        if (distance > MinDistance && distance < range && !wall.material->IsSeeThrough()) {
            Shorten(start, end);
        }
    }
    for (std::size_t run = 0; run < _longestInRun.size(); ++run) {
        const auto first = _reach.begin() + run * RunLength;
        _longestInRun[run] = *std::max_element(first, first + RunLength);
    }
}

void SightMap::Shorten(Vec2 start, Vec2 end) {
    static const auto Directions = [] {
        std::array<Vec2, RayCount> directions;
        for (int ray = 0; ray < RayCount; ++ray) {
            const float angle = Turn * float(ray) / RayCount;
            directions[std::size_t(ray)] = {std::cos(angle), std::sin(angle)};
        }
        return directions;
    }();
    const float from = AngleOf(start) + Turn;
    const float to = from + AngleBetween(start, end);
    const int last = int(std::floor(to / Turn * RayCount + 1e-3f));
    for (int ray = int(std::ceil(from / Turn * RayCount - 1e-3f)); ray <= last; ++ray) {
        const auto index = std::size_t(ray % RayCount);
        const float slant = Cross(Directions[index], end - start);
        if (slant > 0.0f) {
            _reach[index] = std::min(_reach[index], Cross(start, end) / slant);
        }
    }
}

bool SightMap::Hides(const Bounds& bounds) const {
    if (!_eyeAmongWalls || bounds.max.y > _wallHeight + Gap) {
        return false;
    }
    constexpr Vec2 Margin{0.1f, 0.1f};
    const Vec2 min = bounds.min.XZ() - Margin - _eye;
    const Vec2 max = bounds.max.XZ() + Margin - _eye;
    const float nearest = Min(Max(Vec2::Zero, min), max).Length();
    if (!(nearest > 0.0f)) {
        return false;
    }
    // The eye is outside the box, so the box spans less than half a turn, and one corner lies
    // clockwise of another just when it does so by angle. A level asks this of each face in sight,
    // so only the two outermost corners pay for an angle.
    Vec2 right = min;
    Vec2 left = min;
    for (Vec2 corner : {max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
        right = Cross(right, corner) < 0.0f ? corner : right;
        left = Cross(left, corner) > 0.0f ? corner : left;
    }
    const float from = AngleOf(right) + 2.0f * Turn;
    const int last = int((from + AngleBetween(right, left)) / Turn * RayCount) + 1;
    // A near face spans a hundred rays and more: whole runs of them are asked at once.
    for (int ray = int(from / Turn * RayCount); ray <= last;) {
        const auto index = std::size_t(ray % RayCount);
        if (index % RunLength == 0 && ray + RunLength - 1 <= last) {
            if (_longestInRun[index / RunLength] >= nearest) {
                return false;
            }
            ray += RunLength;
        } else {
            if (_reach[index] >= nearest) {
                return false;
            }
            ++ray;
        }
    }
    return true;
}

}  // namespace Engine
