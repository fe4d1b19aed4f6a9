#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/lighting/light_field.h"
#include "engine/render/lighting/sight_map.h"
#include "engine/render/lighting/static_surface.h"
#include "engine/render/texture.h"

namespace Engine {

/// A level's static surfaces, lit once and merged into a few meshes for each square of the floor.
class BakedGeometry {
public:
    struct Chunk {
        std::shared_ptr<const Mesh> mesh;  ///< In world space.
        std::shared_ptr<const Material> material;
    };

    BakedGeometry(std::span<const StaticSurface> surfaces, std::vector<Lamp> lamps,
                  const AmbientLight& ambient, float wallHeight);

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
