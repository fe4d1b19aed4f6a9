#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/lighting/light_field.h"
#include "engine/render/lighting/sight_map.h"
#include "engine/render/lighting/static_surface.h"
#include "engine/render/texture.h"

namespace Engine {

/// A level's static surfaces, lit once and merged into one mesh for each material, which is cut
/// into chunks by squares of the floor.
class BakedGeometry {
public:
    /// The triangles of one chunk that lie in one plane, a run of its indices. They are all out
    /// of sight when the eye is behind the plane or the bounds are out of view.
    struct Face {
        Vec3 normal;            ///< To the front.
        float distance = 0.0f;  ///< Of the plane from the origin, along the normal.
        float area = 0.0f;      ///< Of the whole facet, in square metres.
        Bounds bounds;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// What one material has in one square of the floor, above the walls or below.
    struct Chunk {
        /// In world space, and shared by all the chunks of the material.
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        /// Whether its faces read the light map. Those too small for it are lit by their vertices
        /// alone, and are kept in meshes of their own, drawn without the picture.
        bool lightMapped = false;
        Bounds bounds;
        std::vector<Face> faces;  ///< One after another among the mesh's indices, as drawn.
        /// The mean area of the material's faces, in square metres. What is made of small faces,
        /// fittings and furniture, mostly stands in front of what is made of large ones.
        float faceArea = 0.0f;
    };

    BakedGeometry(std::span<const StaticSurface> surfaces, std::vector<Lamp> lamps,
                  const AmbientLight& ambient, float wallHeight);

    /// Those that share a mesh come one after another.
    std::span<const Chunk> Chunks() const { return _chunks; }
    const std::shared_ptr<const Texture>& LightPicture() const { return _lightPicture; }
    const LightField& Light() const { return _light; }
    SightMap& Sight() { return _sight; }

private:
    LightField _light;
    SightMap _sight;
    std::shared_ptr<const Texture> _lightPicture;
    std::vector<Chunk> _chunks;
};

}  // namespace Engine
