#include "engine/render/lighting/light_cube.h"

#include <algorithm>
#include <cmath>

#include "engine/render/vector_math.h"

namespace Engine {
namespace {

const LightCube Axes{Vec3{1, 0, 0},  Vec3{-1, 0, 0}, Vec3{0, 1, 0},
                     Vec3{0, -1, 0}, Vec3{0, 0, 1},  Vec3{0, 0, -1}};

}  // namespace

void AddDirectional(LightCube& cube, Vec3 direction, Vec3 energy) {
    constexpr float Wrap = 0.4f;
    for (std::size_t side = 0; side < cube.size(); ++side) {
        cube[side] += energy * std::max((Dot(Axes[side], direction) + Wrap) / (1.0f + Wrap), 0.04f);
    }
}

Vec3 Facing(const LightCube& cube, Vec3 normal) {
    Vec3 light;
    for (std::size_t side = 0; side < cube.size(); ++side) {
        const float share = std::max(Dot(Axes[side], normal), 0.0f);
        light += cube[side] * (share * share);
    }
    return light;
}

Vec3 ToFactor(Vec3 energy) {
    // Compressing by the brightest channel keeps the hue of a strong warm light.
    const Vec3 limited = energy / (1.0f + Largest(energy) / (LightRange * LightRange));
    return {std::sqrt(limited.x), std::sqrt(limited.y), std::sqrt(limited.z)};
}

float Lamp::Reach(Vec3 point) const {
    // Scaled so that a light of intensity 1 under the ceiling shows the floor in its own colour.
    constexpr float Gain = 3.2f;
    constexpr float Decay = 0.22f;
    const Vec3 offset = point - position;
    const float distanceSquared = Dot(offset, offset);
    const float window = 1.0f - distanceSquared / (range * range);
    if (window <= 0.0f) {
        return 0.0f;
    }
    float reach = Gain * window * window / (1.0f + Decay * distanceSquared);
    if (coneCosine > -1.0f) {
        const float cosine = Dot(offset, direction) / std::sqrt(distanceSquared + 1e-6f);
        reach *= SmoothStep(coneCosine, 0.5f * (coneCosine + 1.0f), cosine);
    }
    return reach;
}

void Lamp::AddTo(LightCube& cube, Vec3 point) const {
    if (const float reach = Reach(point); reach > 0.0f) {
        AddDirectional(cube, (position - point).Normalized(), energy * reach);
    }
}

Vec3 AmbientLight::On(Vec3 normal) const {
    // Walls that meet at a corner differ a little, or the corner would vanish in the dark.
    const float variation = 1.0f - 0.22f * normal.x * normal.x;
    return LerpUnclamped(below, above, 0.5f + 0.5f * normal.y) * variation;
}

LightCube AmbientLight::Cube() const {
    LightCube cube;
    std::transform(Axes.begin(), Axes.end(), cube.begin(), [this](Vec3 axis) { return On(axis); });
    return cube;
}

}  // namespace Engine
