#include "engine/render/lighting/baked_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/parallel.h"
#include "engine/render/lighting/light_map.h"
#include "engine/render/vector_math.h"

namespace Engine {
namespace {

constexpr float ChunkSize = 5.0f;
/// Metres round a vertex in which nothing shades it.
constexpr float VertexSlack = 0.2f;

bool CastsShadows(const Material& material) {
    return material.lit && material.blend == BlendMode::Opaque &&
           !material.Has(MaterialProperty::EmissionColor);
}

/// Whether the material is no more than a colour that nobody can reach to change.
bool IsPlainColor(const Material& material) {
    return material.embedded && material.blend == BlendMode::Opaque &&
           !material.Has(MaterialProperty::BaseMap) &&
           !material.Has(MaterialProperty::EmissionColor);
}

/// A lamp shines through its own shade and bracket: the small faces right next to it.
bool IsFitting(const Facet& facet, std::span<const Lamp> lamps) {
    constexpr float Reach = 0.85f;
    constexpr float LargestFace = 1.0f;  // Square metres.
    return facet.area < LargestFace &&
           std::any_of(
               lamps.begin(), lamps.end(),
               [&](const Lamp& lamp) {
                   return Largest(Max(facet.bounds.max - lamp.position,
                                      lamp.position - facet.bounds.min)) < Reach;
               });
}

std::optional<Bounds> BoundsOf(std::span<const StaticSurface> surfaces) {
    std::optional<Bounds> bounds;
    for (const StaticSurface& surface : surfaces) {
        for (const Facet& facet : surface.facets) {
            bounds = bounds.value_or(facet.bounds);
            bounds->Include(facet.bounds);
        }
    }
    return bounds;
}

LightField TraceLight(std::span<const StaticSurface> surfaces, std::vector<Lamp> lamps,
                      const AmbientLight& ambient) {
    // A far backdrop must not blow up the grids, so they end where the lamps do.
    Bounds lit = Bounds::At(lamps.empty() ? Vec3::Zero : lamps.front().position);
    for (const Lamp& lamp : lamps) {
        lit.Include(Bounds::At(lamp.position, lamp.range));
    }
    constexpr Vec3 DarkRim = Vec3::One * 20.0f;
    const Bounds built = BoundsOf(surfaces).value_or(lit);
    const Vec3 min = Max(built.min, lit.min - DarkRim);
    const Vec3 max = Min(built.max, lit.max + DarkRim);

    ShadowGrid shadows(min, max);
    for (const StaticSurface& surface : surfaces) {
        if (!CastsShadows(*surface.material)) {
            continue;
        }
        for (const Facet& facet : surface.facets) {
            if (IsFitting(facet, lamps)) {
                continue;
            }
            for (const auto& [a, b, c] : facet.triangles) {
                shadows.AddTriangle(surface.vertices[a].position, surface.vertices[b].position,
                                    surface.vertices[c].position);
            }
        }
    }
    return {std::move(lamps), ambient, std::move(shadows), min, max};
}

/// The factor on each vertex of the faces that the light map does not cover.
std::vector<Vec3> LightVertices(const StaticSurface& surface, const LightField& light,
                                const LightMap& lightMap) {
    std::vector<Vec3> factors(surface.vertices.size(), Vec3::One);
    const std::optional<Bounds> bounds = BoundsOf({&surface, 1});
    if (!bounds || !surface.material->lit) {
        return factors;
    }
    std::vector<bool> isWanted(factors.size(), false);
    for (const Facet& facet : surface.facets) {
        if (!lightMap.Covers(facet)) {
            for (const auto& [a, b, c] : facet.triangles) {
                isWanted[a] = isWanted[b] = isWanted[c] = true;
            }
        }
    }
    const std::vector<Lamp> lamps = light.LampsNear(bounds->min, bounds->max);
    for (std::size_t index = 0; index < factors.size(); ++index) {
        if (isWanted[index]) {
            // A foot of a prop is measured a little above the floor, clear of the floor's voxels.
            const MeshVertex& vertex = surface.vertices[index];
            const Vec3 point =
                vertex.position + Vec3(0.0f, vertex.position.y < 0.1f ? 0.1f : 0.0f, 0.0f);
            factors[index] = ToFactor(light.OnSurface(lamps, point, vertex.normal, VertexSlack));
        }
    }
    return factors;
}

/// Deals lit triangles out to one mesh for each place and material.
class ChunkMerger {
public:
    ChunkMerger(const LightMap& lightMap, float wallHeight)
        : _lightMap(lightMap), _wallHeight(wallHeight) {}

    void Add(const StaticSurface& surface, std::span<const Vec3> vertexLight) {
        const bool plain = IsPlainColor(*surface.material);
        const Color tint = plain ? surface.material->MainColor() : Color::White;
        const std::size_t material =
            IndexOf(plain ? WhiteLike(*surface.material) : surface.material);

        std::vector<Copy> copies(surface.vertices.size());
        for (const Facet& facet : surface.facets) {
            const Facet* chart = _lightMap.Covers(facet) ? &facet : nullptr;
            for (const auto& triangle : facet.triangles) {
                MeshData& chunk = _chunks[KeyOf(surface, triangle, material)];
                for (const std::uint32_t index : triangle) {
                    Copy& copy = copies[index];
                    if (copy.chunk != &chunk || copy.chart != chart) {
                        copy = {&chunk, chart, std::uint32_t(chunk.vertices.size())};
                        MeshVertex& vertex = chunk.vertices.emplace_back(surface.vertices[index]);
                        vertex.color = Rgba32::From(vertex.color.ToColor() * tint);
                        chunk.light.push_back(
                            chart ? BakedLight{_lightMap.UvOf(*chart, vertex.position),
                                               Vec3::One * LightRange}
                                  : BakedLight{_lightMap.WhiteUv(), vertexLight[index]});
                    }
                    chunk.indices.push_back(copy.index);
                }
            }
        }
    }

    std::vector<BakedGeometry::Chunk> Finish() {
        std::vector<BakedGeometry::Chunk> chunks;
        for (auto& [key, data] : _chunks) {
            chunks.push_back(
                {std::make_shared<Mesh>(std::move(data)), _materials[std::get<0>(key)]});
        }
        return chunks;
    }

private:
    /// Material, square along x and z, and whether it shows above the walls.
    using Key = std::tuple<std::size_t, int, int, bool>;

    /// Where a vertex of the surface went last.
    struct Copy {
        const MeshData* chunk = nullptr;
        const Facet* chart = nullptr;
        std::uint32_t index = 0;
    };

    /// The material that a plain colour is drawn with once it is in the vertices.
    const std::shared_ptr<Material>& WhiteLike(const Material& material) {
        std::shared_ptr<Material>& white = _whites[{material.lit, material.doubleSided}];
        if (!white) {
            white = std::make_shared<Material>(material);
            white->SetMainColor(Color::White);
        }
        return white;
    }

    std::size_t IndexOf(const std::shared_ptr<Material>& material) {
        auto found = std::find(_materials.begin(), _materials.end(), material);
        if (found == _materials.end()) {
            found = _materials.insert(found, material);
        }
        return std::size_t(found - _materials.begin());
    }

    Key KeyOf(const StaticSurface& surface, const std::array<std::uint32_t, 3>& triangle,
              std::size_t material) const {
        const Vec3 a = surface.vertices[triangle[0]].position;
        const Vec3 b = surface.vertices[triangle[1]].position;
        const Vec3 c = surface.vertices[triangle[2]].position;
        const Vec3 top = Max(a, Max(b, c));
        const Vec3 square = Floor(0.5f * (Min(a, Min(b, c)) + top) / ChunkSize);
        return {material, int(square.x), int(square.z), top.y > _wallHeight + 0.01f};
    }

    const LightMap& _lightMap;
    float _wallHeight;
    std::map<std::pair<bool, bool>, std::shared_ptr<Material>> _whites;
    std::vector<std::shared_ptr<Material>> _materials;
    std::map<Key, MeshData> _chunks;
};

}  // namespace

BakedGeometry::BakedGeometry(std::span<const StaticSurface> surfaces, std::vector<Lamp> lamps,
                             const AmbientLight& ambient, float wallHeight)
    : _light(TraceLight(surfaces, std::move(lamps), ambient)), _sight(surfaces, wallHeight) {
    const LightMap lightMap(surfaces, _light);
    _lightPicture = lightMap.Picture();
    std::vector<std::vector<Vec3>> vertexLight(surfaces.size());
    ParallelFor(surfaces.size(), [&](std::size_t index) {
        vertexLight[index] = LightVertices(surfaces[index], _light, lightMap);
    });
    ChunkMerger merger(lightMap, wallHeight);
    for (std::size_t index = 0; index < surfaces.size(); ++index) {
        merger.Add(surfaces[index], vertexLight[index]);
    }
    _chunks = merger.Finish();
}

}  // namespace Engine
