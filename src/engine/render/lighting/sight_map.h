#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/lighting/static_surface.h"

namespace Engine {

/// Finds what the walls hide, on the floor plan. A wall is any stretch of upright static surface
/// that is closed from the floor to the wall height; it hides things only while it is opaque.
class SightMap {
public:
    SightMap() = default;
    SightMap(std::span<const StaticSurface> surfaces, float wallHeight);

    /// Measures how far one sees from `eye` in every direction, looking no further than `range`.
    void LookFrom(Vec3 eye, float range);
    /// True only if the box is certainly out of sight from the last eye.
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int RayCount = 1024;
    static constexpr int RunLength = 32;  ///< Rays side by side whose longest reach is kept.

    /// Seen from the side from which `end` lies anticlockwise of `start`, looking down.
    struct Wall {
        Vec2 start;
        Vec2 end;
        std::shared_ptr<const Material> material;
    };

    void AddWalls(const StaticSurface& surface, const Facet& facet);
    void Shorten(Vec2 start, Vec2 end);

    float _wallHeight = 0.0f;
    std::vector<Wall> _walls;
    bool _eyeAmongWalls = false;
    Vec2 _eye;
    std::array<float, RayCount> _reach{};
    std::array<float, RayCount / RunLength> _longestInRun{};
};

}  // namespace Engine
