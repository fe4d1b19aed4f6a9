/*
 * Works out lamp light in two ways from one list of lamps and one voxel grid of shadows.
 * Construction bakes a flat sheet of probes, each a cube of shadowed lamp light without the
 * ambient part, and AddLampsTo blends the four around a point. OnSurface reads no probes: it tests
 * the lamps it is handed against the grid afresh and mixes in the ambient light, so callers narrow
 * the list with LampsNear first.
 */
#include "engine/render/lighting/light_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/parallel.h"
#include "engine/render/vector_math.h"

namespace Engine {
namespace {

constexpr float ProbeSpacing = 0.5f;
constexpr float ProbeHeight = 1.3f;
/// Metres round a lamp in which nothing stops its light: it may lie in the voxels of its wall.
constexpr float LampSlack = 0.2f;

}  // namespace

// The quarter-metre shift keeps probes off whole and half metres. The + 2 puts the last probe past
// `max`: for x from 0 to 10 the origin is -0.25, and int(20.5) + 2 = 22 probes end at 10.25. The
// counts are computed from `_probeOrigin`, which must stay declared before them.
LightField::LightField(std::vector<Lamp> lamps, const AmbientLight& ambient, ShadowGrid shadows,
                       Vec3 min, Vec3 max)
    : _lamps(std::move(lamps)),
      _ambient(ambient),
      _shadows(std::move(shadows)),
      _probeOrigin(std::floor(min.x) - 0.25f, ProbeHeight, std::floor(min.z) - 0.25f),
      _probesAlongX(std::max(int((max.x - _probeOrigin.x) / ProbeSpacing), 0) + 2),
      _probesAlongZ(std::max(int((max.z - _probeOrigin.z) / ProbeSpacing), 0) + 2) {
    _probes.resize(std::size_t(_probesAlongX) * std::size_t(_probesAlongZ));
    // Each row writes only its own probes, so the rows need no lock.
    ParallelFor(std::size_t(_probesAlongZ), [this](std::size_t row) {
        const int z = int(row);
        const std::vector<Lamp> near =
            LampsNear(ProbePosition(0, z), ProbePosition(_probesAlongX, z));
        for (int x = 0; x < _probesAlongX; ++x) {
            const Vec3 position = ProbePosition(x, z);
            for (const Lamp& lamp : near) {
                if (lamp.Reach(position) > 0.0f &&
                    _shadows.IsClear(position, lamp.position, 0.0f, LampSlack)) {
                    lamp.AddTo(
                        _probes[(std::size_t(z) * std::size_t(_probesAlongX)) + std::size_t(x)],
                        position);
                }
            }
        }
    });
}

std::vector<Lamp> LightField::LampsNear(Vec3 min, Vec3 max) const {
    std::vector<Lamp> near;
    for (const Lamp& lamp : _lamps) {
        // Clamping gives the box's nearest point to the lamp, which is the lamp itself when it
        // lies inside.
        if (Distance(Min(Max(lamp.position, min), max), lamp.position) < lamp.range) {
            near.push_back(lamp);
        }
    }
    return near;
}

Vec3 LightField::OnSurface(std::span<const Lamp> lamps, Vec3 point, Vec3 normal,
                           float slack) const {
    constexpr float Wrap = 0.2f;  // Stands in for light that has bounced.
    const Vec3 lifted = ShadowGrid::Lift(point, normal);
    Vec3 direct;
    for (const Lamp& lamp : lamps) {
        const float reach = lamp.Reach(point);
        if (reach <= 0.0f) {
            continue;
        }
        const Vec3 toLamp = lamp.position - point;
        const float cosine = Dot(normal, toLamp) / (toLamp.Length() + 1e-4f);
        // Light ends at a cosine of -0.2, not 0: an edge-on lamp still gives 0.2 / 1.2, about
        // 0.17.
        const float facing = (cosine + Wrap) / (1.0f + Wrap);
        if (facing > 0.0f && _shadows.IsClear(lifted, lamp.position, slack, LampSlack)) {
            direct += lamp.energy * (reach * facing);
        }
    }
    const float open = _shadows.Openness(lifted + normal * (0.5f * slack), normal);
    // An openness of 0.5 leaves 0.12 + 0.88 * 0.25 = 0.34 of the ambient light, but 0.45 + 0.55 *
    // 0.34 = 0.64 of the direct.
    const float contact = LerpUnclamped(0.12f, 1.0f, open * open);
    return _ambient.On(normal) * contact + direct * LerpUnclamped(0.45f, 1.0f, contact);
}

void LightField::AddLampsTo(LightCube& cube, Vec3 point) const {
    const Vec3 cell = (point - _probeOrigin) / ProbeSpacing;
    // The probes at x + 1 and z + 1 must exist too, hence the - 1. The negated form also turns
    // away NaN.
    if (!(cell.x >= 0.0f && cell.z >= 0.0f && cell.x < float(_probesAlongX - 1) &&
          cell.z < float(_probesAlongZ - 1))) {
        return;
    }
    const Vec3 fraction = cell - Floor(cell);
    const Vec3 centre(point.x, ProbeHeight, point.z);
    LightCube sum{};
    float total = 0.0f;
    for (int corner = 0; corner < 4; ++corner) {
        const int x = int(cell.x) + corner % 2;
        const int z = int(cell.z) + corner / 2;
        float weight = (corner % 2 ? fraction.x : 1.0f - fraction.x) *
                       (corner / 2 ? fraction.z : 1.0f - fraction.z);
        if (!_shadows.IsClear(centre, ProbePosition(x, z), 0.0f, 0.0f)) {
            weight *= 0.02f;  // It is in or behind a wall, and only counts if the others are too.
        }
        const LightCube& probe =
            _probes[(std::size_t(z) * std::size_t(_probesAlongX)) + std::size_t(x)];
        for (std::size_t side = 0; side < sum.size(); ++side) {
            sum[side] += probe[side] * weight;
        }
        total += weight;
    }
    // `total` lies between 0.02 and 1, so it cannot be 0. With all four probes blocked, the
    // division restores the plain blend.
    for (std::size_t side = 0; side < sum.size(); ++side) {
        cube[side] += sum[side] / total;
    }
}

Vec3 LightField::ProbePosition(int x, int z) const {
    return _probeOrigin + Vec3{float(x), 0.0f, float(z)} * ProbeSpacing;
}

}  // namespace Engine
