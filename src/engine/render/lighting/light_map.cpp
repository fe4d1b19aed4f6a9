/*
 * Bakes the light on large lit facets into one texture and tells where a point of a facet lies in
 * it. The constructor measures a chart for each facet, packs the charts on shelves, and only then
 * knows the height of the picture it must allocate. Painting follows in parallel: each chart asks
 * the light field for its texels, softens them and writes them into its own rectangle. The charts
 * are then filed by facet address for UvOf.
 */
#include "engine/render/lighting/light_map.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/parallel.h"
#include "engine/render/vector_math.h"

namespace Engine {
namespace {

constexpr int PictureWidth = 1024;
constexpr int WhiteRows = 2;
constexpr float TexelsPerMetre = 5.0f;
// At 5 texels a metre, a facet longer than 100 m reaches this limit and gets coarser texels. With
// its rim a chart is then at most 503 wide, so it always fits on a shelf of 1024.
constexpr float MaxChartTexels = 500.0f;
constexpr float MinChartArea = 0.35f;  // Square metres.
/// Texels round a facet that filtering may touch.
constexpr Vec2 Rim{0.9f, 0.9f};

/// A texel being worked on.
struct Sample {
    bool used = false;
    Vec3 lifted;
    Vec3 factor;
};

/// Takes the stair-steps out of shadow edges along one axis, without carrying light through walls.
void Soften(std::vector<Sample>& samples, int width, bool alongRows, const ShadowGrid& shadows) {
    const std::size_t stride = alongRows ? 1 : std::size_t(width);
    // Changes are gathered first and applied at the end, so that each flow is computed from the
    // old values and the order of texels does not matter.
    std::vector<Vec3> change(samples.size());
    for (std::size_t index = 0; index + stride < samples.size(); ++index) {
        // The last texel of a row is followed in memory by the first of the next row, which is no
        // neighbour.
        const bool wraps = alongRows && (index + 1) % std::size_t(width) == 0;
        const Sample& one = samples[index];
        const Sample& next = samples[index + stride];
        if (!wraps && one.used && next.used &&
            shadows.IsClear(one.lifted, next.lifted, 0.0f, 0.0f)) {
            // With a third from each side, a texel becomes the mean of itself and its two
            // neighbours: 0, 0, 1, 1 turns into 0, 1/3, 2/3, 1. What one texel gains the other
            // loses, so the sum stays the same.
            const Vec3 flow = (next.factor - one.factor) / 3.0f;
            change[index] += flow;
            change[index + stride] -= flow;
        }
    }
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index].factor += change[index];
    }
}

}  // namespace

LightMap::LightMap(std::span<const StaticSurface> surfaces, const LightField& light) {
    std::vector<Chart> charts;
    for (const StaticSurface& surface : surfaces) {
        for (const Facet& facet : surface.facets) {
            if (surface.material->lit && facet.area >= MinChartArea) {
                charts.push_back(Measure(surface, facet));
            }
        }
    }

    // Shelves, the tallest first.
    std::sort(charts.begin(), charts.end(),
              [](const Chart& a, const Chart& b) { return a.height > b.height; });
    int left = 0;
    int top = WhiteRows;
    int height = WhiteRows;
    // `height` is the lowest edge reached so far, and a chart that would cross the right border
    // opens a new shelf there. Because of the sorting, the first chart of a shelf is its tallest.
    for (Chart& chart : charts) {
        if (left + chart.width > PictureWidth) {
            left = 0;
            top = height;
        }
        chart.left = left;
        chart.top = top;
        left += chart.width;
        height = std::max(height, top + chart.height);
    }

    _picture = std::make_shared<Texture>(PictureWidth, height);
    const std::span<std::uint8_t> texels = _picture->Edit();
    // The rows kept for WhiteUv are never painted, so they stay white from here. Without any chart
    // the picture is just those two rows.
    std::fill(texels.begin(), texels.end(), 255);
    // The rectangles do not overlap, so charts can be painted at the same time into the same span.
    ParallelFor(charts.size(), [&](std::size_t index) { Paint(charts[index], light, texels); });
    for (const Chart& chart : charts) {
        _charts.emplace(chart.facet, chart);
    }
}

// Throws std::out_of_range for a facet without a chart, so ask Covers first.
Vec2 LightMap::UvOf(const Facet& facet, Vec3 point) const {
    const Chart& chart = _charts.at(&facet);
    return ToUv(Vec2{float(chart.left), float(chart.top)} + chart.ToTexels(point));
}

// (1, 1) is the corner where four texels of the two white rows meet, so bilinear filtering there
// mixes only white.
Vec2 LightMap::WhiteUv() const {
    return ToUv(Vec2::One);
}

Vec2 LightMap::ToUv(Vec2 texels) const {
    return {texels.x / PictureWidth, texels.y / float(_picture->Height())};
}

Vec2 LightMap::Chart::ToTexels(Vec3 point) const {
    return facet->ToPlane(point) * texelsPerMetre - firstTexel;
}

LightMap::Chart LightMap::Measure(const StaticSurface& surface, const Facet& facet) {
    Chart chart{.surface = &surface, .facet = &facet};
    // The box starts inside out, so that the first vertex sets both corners.
    chart.min = Vec2::One * std::numeric_limits<float>::max();
    chart.max = -chart.min;
    for (const auto& triangle : facet.triangles) {
        for (const std::uint32_t index : triangle) {
            const Vec2 point = facet.ToPlane(surface.vertices[index].position);
            chart.min = Min(chart.min, point);
            chart.max = Max(chart.max, point);
        }
    }
    const Vec2 extent = chart.max - chart.min;
    chart.texelsPerMetre = std::min(TexelsPerMetre, MaxChartTexels / std::max(extent.x, extent.y));
    const Vec2 first = chart.min * chart.texelsPerMetre - Rim;
    const Vec2 last = chart.max * chart.texelsPerMetre + Rim;
    // Rounding down to whole texels, also for negative coordinates, is what ties the chart to the
    // grid. A facet from 0.3 m to 2.3 m covers texels 1.5 to 11.5, or 0.6 to 12.4 with the rim: it
    // starts at 0 and is 13 wide.
    chart.firstTexel = {std::floor(first.x), std::floor(first.y)};
    chart.width = int(last.x - chart.firstTexel.x) + 1;
    chart.height = int(last.y - chart.firstTexel.y) + 1;
    return chart;
}

// Marks the whole box round each triangle, not its exact shape. That may light some texels for
// nothing, but misses none that the triangle or its rim touches.
std::vector<bool> LightMap::TexelsInUse(const Chart& chart) {
    std::vector<bool> used(std::size_t(chart.width * chart.height), false);
    for (const auto& triangle : chart.facet->triangles) {
        const Vec2 a = chart.ToTexels(chart.surface->vertices[triangle[0]].position);
        const Vec2 b = chart.ToTexels(chart.surface->vertices[triangle[1]].position);
        const Vec2 c = chart.ToTexels(chart.surface->vertices[triangle[2]].position);
        const Vec2 first = Max(Min(a, Min(b, c)) - Rim, Vec2::Zero);
        const Vec2 last =
            Min(Max(a, Max(b, c)) + Rim, {float(chart.width - 1), float(chart.height - 1)});
        for (int y = int(first.y); y <= int(last.y); ++y) {
            const auto row = used.begin() + y * chart.width;
            std::fill(row + int(first.x), row + int(last.x) + 1, true);
        }
    }
    return used;
}

void LightMap::Paint(const Chart& chart, const LightField& light, std::span<std::uint8_t> picture) {
    const Facet& facet = *chart.facet;
    // One list serves the whole facet, so the lamps are not searched again for each texel.
    const std::vector<Lamp> lamps = light.LampsNear(facet.bounds.min, facet.bounds.max);
    const std::vector<bool> used = TexelsInUse(chart);
    // A texel on the very edge would lie in the floor, ceiling or wall that the facet ends at.
    const Vec2 inset =
        Min(0.5f * (chart.max - chart.min), Vec2::One * (0.6f * ShadowGrid::VoxelSize));

    std::vector<Sample> samples(used.size());
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (used[index]) {
            const int row = int(index) / chart.width;
            const Vec2 texel{float(int(index) % chart.width), float(row)};
            // The inverse of Chart::ToTexels, taken at the middle of the texel.
            const Vec2 inPlane =
                (chart.firstTexel + texel + Vec2{0.5f, 0.5f}) / chart.texelsPerMetre;
            // Rim texels lie outside the facet and take the light of the nearest point inside the
            // inset. The inset is at most half the extent, so the two limits never cross on a
            // narrow facet.
            const Vec3 point =
                facet.ToWorld(Min(Max(inPlane, chart.min + inset), chart.max - inset));
            samples[index] = {true, ShadowGrid::Lift(point, facet.normal),
                              ToFactor(light.OnSurface(lamps, point, facet.normal, 0.0f))};
        }
    }
    // The second pass works on the result of the first, so together they blur over 3 by 3 texels.
    Soften(samples, chart.width, true, light.Shadows());
    Soften(samples, chart.width, false, light.Shadows());

    for (std::size_t index = 0; index < samples.size(); ++index) {
        const int x = chart.left + int(index) % chart.width;
        const int y = chart.top + int(index) / chart.width;
        // Brings the factor into the range of a texel: a factor of 1 is stored as 0.5.
        const Vec3 share = samples[index].factor / LightRange;
        const Rgba32 texel = Rgba32::From({share.x, share.y, share.z});
        std::memcpy(&picture[std::size_t(y * PictureWidth + x) * sizeof texel], &texel,
                    sizeof texel);
    }
}

}  // namespace Engine
