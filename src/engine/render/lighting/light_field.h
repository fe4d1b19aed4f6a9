#pragma once

#include <span>
#include <vector>

#include "engine/render/lighting/light_cube.h"
#include "engine/render/lighting/shadow_grid.h"

namespace Engine {

/// The shadowed light of a level's lamps, for its surfaces and for what moves between them.
class LightField {
public:
    /// `min` and `max` bound the places that the lamps can reach.
    LightField(std::vector<Lamp> lamps, const AmbientLight& ambient, ShadowGrid shadows, Vec3 min,
               Vec3 max);

    const ShadowGrid& Shadows() const { return _shadows; }
    /// The lamps whose range touches the box.
    std::vector<Lamp> LampsNear(Vec3 min, Vec3 max) const;

    /// All energy that `lamps` and the ambient light put on a point of a static surface. Whatever
    /// lies within `slack` metres casts no shadow on it: small shapes drown in their own voxels.
    Vec3 OnSurface(std::span<const Lamp> lamps, Vec3 point, Vec3 normal, float slack) const;
    /// Adds the lamps' energy at a place in the open, blended from the probes around it.
    void AddLampsTo(LightCube& cube, Vec3 point) const;

private:
    Vec3 ProbePosition(int x, int z) const;

    std::vector<Lamp> _lamps;
    AmbientLight _ambient;
    ShadowGrid _shadows;
    Vec3 _probeOrigin;
    int _probesAlongX;
    int _probesAlongZ;
    std::vector<LightCube> _probes;
};

}  // namespace Engine
