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
        const std::shared_ptr<Material>& look =
            plain ? WhiteLike(*surface.material) : surface.material;

        std::vector<Copy> copies(surface.vertices.size());
        for (const Facet& facet : surface.facets) {
            const Facet* chart = _lightMap.Covers(facet) ? &facet : nullptr;
            const std::size_t material = IndexOf(look, chart != nullptr);
            for (const auto& triangle : facet.triangles) {
                Building& building = _chunks[KeyOf(surface, triangle, material)];
                MeshData& chunk = building.data;
                if (building.runs.empty() || building.runs.back().facet != &facet) {
                    building.runs.push_back({&facet, std::uint32_t(chunk.indices.size()), 0,
                                             Bounds::At(surface.vertices[triangle[0]].position)});
                }
                Run& run = building.runs.back();
                run.count += 3;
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
                    run.bounds.Include(surface.vertices[index].position);
                }
            }
        }
    }

    /// The chunks of a material share one mesh, so that all of them in sight are drawn at once:
    /// one for the faces on the light map, and one for those lit by their vertices.
    std::vector<BakedGeometry::Chunk> Finish() {
        std::vector<MeshData> meshes(_materials.size());
        std::vector<BakedGeometry::Chunk> chunks;
        std::vector<std::size_t> materialOfChunk;
        for (auto& [key, building] : _chunks) {
            const std::size_t material = std::get<0>(key);
            MeshData& mesh = meshes[material];
            BakedGeometry::Chunk& chunk = chunks.emplace_back();
            chunk.material = _materials[material].first;
            chunk.lightMapped = _materials[material].second;
            chunk.faces = SmallFacetsFirst(building);
            chunk.bounds = chunk.faces.front().bounds;
            for (BakedGeometry::Face& face : chunk.faces) {
                face.firstIndex += std::uint32_t(mesh.indices.size());
                chunk.bounds.Include(face.bounds);
            }
            const auto firstVertex = std::uint32_t(mesh.vertices.size());
            for (const std::uint32_t index : building.data.indices) {
                mesh.indices.push_back(firstVertex + index);
            }
            mesh.vertices.insert(mesh.vertices.end(), building.data.vertices.begin(),
                                 building.data.vertices.end());
            mesh.light.insert(mesh.light.end(), building.data.light.begin(),
                              building.data.light.end());
            building = {};
            materialOfChunk.push_back(material);
        }
        std::vector<std::shared_ptr<const Mesh>> shared(meshes.size());
        std::vector<std::pair<float, int>> areas(meshes.size());  // Sum and count of faces.
        for (std::size_t chunk = 0; chunk < chunks.size(); ++chunk) {
            std::shared_ptr<const Mesh>& mesh = shared[materialOfChunk[chunk]];
            if (!mesh) {
                mesh = std::make_shared<Mesh>(std::move(meshes[materialOfChunk[chunk]]));
            }
            chunks[chunk].mesh = mesh;
            for (const BakedGeometry::Face& face : chunks[chunk].faces) {
                areas[materialOfChunk[chunk]].first += face.area;
                ++areas[materialOfChunk[chunk]].second;
            }
        }
        for (std::size_t chunk = 0; chunk < chunks.size(); ++chunk) {
            const auto [sum, count] = areas[materialOfChunk[chunk]];
            chunks[chunk].faceArea = sum / float(count);
        }
        return chunks;
    }

private:
    /// Material, square along x and z, and whether it shows above the walls.
    using Key = std::tuple<std::size_t, int, int, bool>;

    /// The triangles that one facet gave a chunk, one after another among its indices.
    struct Run {
        const Facet* facet = nullptr;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        Bounds bounds;
    };

    struct Building {
        MeshData data;
        std::vector<Run> runs;
    };

    /// Panels, frames and posters are drawn before the walls they lie on, which then leave the
    /// pixels under them alone: the rasteriser shades those once instead of two or three times.
    /// Facets of the same size keep their order.
    static std::vector<BakedGeometry::Face> SmallFacetsFirst(Building& building) {
        std::ranges::stable_sort(building.runs, std::less{},
                                 [](const Run& run) { return run.facet->area; });
        const std::vector<std::uint32_t> indices = std::exchange(building.data.indices, {});
        building.data.indices.reserve(indices.size());
        std::vector<BakedGeometry::Face> faces;
        faces.reserve(building.runs.size());
        for (const Run& run : building.runs) {
            faces.push_back({run.facet->normal, run.facet->distance, run.facet->area, run.bounds,
                             std::uint32_t(building.data.indices.size()), run.count});
            const auto first = indices.begin() + run.first;
            building.data.indices.insert(building.data.indices.end(), first, first + run.count);
        }
        return faces;
    }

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

    std::size_t IndexOf(const std::shared_ptr<Material>& material, bool lightMapped) {
        const std::pair wanted(material, lightMapped);
        auto found = std::find(_materials.begin(), _materials.end(), wanted);
        if (found == _materials.end()) {
            found = _materials.insert(found, wanted);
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
    /// With whether its faces read the light map.
    std::vector<std::pair<std::shared_ptr<Material>, bool>> _materials;
    std::map<Key, Building> _chunks;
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
