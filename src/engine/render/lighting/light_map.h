#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/lighting/light_field.h"
#include "engine/render/lighting/static_surface.h"
#include "engine/render/texture.h"

namespace Engine {

/// One texture that holds the light on every large flat face: floors, walls, ceilings, table tops.
/// Each such facet has a rectangle in it. Smaller ones are better served by light in their
/// vertices.
class LightMap {
public:
    /// The surfaces must outlive the map.
    LightMap(std::span<const StaticSurface> surfaces, const LightField& light);

    /// Texels are factors divided by `LightRange`.
    const std::shared_ptr<Texture>& Picture() const { return _picture; }

    bool Covers(const Facet& facet) const { return _charts.contains(&facet); }
    /// Where a point of a covered facet lies in the picture.
    Vec2 UvOf(const Facet& facet, Vec3 point) const;
    /// A place in the picture that is white.
    Vec2 WhiteUv() const;

private:
    /// A facet's rectangle. Its texels lie on a grid fixed in the world, so neighbours agree.
    struct Chart {
        const StaticSurface* surface = nullptr;
        const Facet* facet = nullptr;
        Vec2 min;  ///< The facet's extent in its plane.
        Vec2 max;
        float texelsPerMetre = 0.0f;
        Vec2 firstTexel;  ///< On the world's grid.
        int width = 0;
        int height = 0;
        int left = 0;  ///< In the picture.
        int top = 0;

        Vec2 ToTexels(Vec3 point) const;
    };

    Vec2 ToUv(Vec2 texels) const;
    static Chart Measure(const StaticSurface& surface, const Facet& facet);
    static std::vector<bool> TexelsInUse(const Chart& chart);
    static void Paint(const Chart& chart, const LightField& light, std::span<std::uint8_t> picture);

    std::unordered_map<const Facet*, Chart> _charts;
    std::shared_ptr<Texture> _picture;
};

}  // namespace Engine
