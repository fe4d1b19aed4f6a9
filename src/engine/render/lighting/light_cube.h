#pragma once

#include <array>

#include "engine/core/math.h"

namespace Engine {

/// The most by which light multiplies a surface's colour.
inline constexpr float LightRange = 2.0f;

/// The light on surfaces that face +x, -x, +y, -y, +z and -z at one place.
using LightCube = std::array<Vec3, 6>;

/// Adds light that comes from `direction`, wrapped well round so that no side is left black.
void AddDirectional(LightCube& cube, Vec3 direction, Vec3 energy);
/// The light on a surface with that normal.
Vec3 Facing(const LightCube& cube, Vec3 normal);

/// Light is summed as energy; this is the energy of a colour as it is shown.
inline Vec3 ToEnergy(Color color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}

/// Summed energy as a factor for surface colours; it nears `LightRange` without ever clipping.
Vec3 ToFactor(Vec3 energy);

/// A light as plain numbers in world space.
struct Lamp {
    Vec3 position;
    Vec3 energy = Vec3::One;
    float range = 1.0f;
    Vec3 direction{0.0f, -1.0f, 0.0f};
    float coneCosine = -1.0f;  ///< Of the angle from `direction` at which the light ends.

    /// How much of `energy` arrives at a point if nothing is in the way.
    float Reach(Vec3 point) const;
    void AddTo(LightCube& cube, Vec3 point) const;
};

/// The light that is everywhere, as energy.
struct AmbientLight {
    Vec3 above;
    Vec3 below;

    Vec3 On(Vec3 normal) const;
    LightCube Cube() const;
};

}  // namespace Engine
