#pragma once

#include <array>
#include <memory>

#include "engine/render/mesh.h"

namespace Engine {

/// Puts a mesh together from flat faces. Texture coordinates are the position in metres, projected
/// along the face's main axis: textures stand upright on walls and run on across neighbouring
/// faces. A material's "_Tiling" says how often they repeat in a metre.
class MeshBuilder {
public:
    /// The vertex colour of what is added from now on.
    void SetColor(Rgba32 color) { _color = color; }

    /// A convex, flat quad that is seen from the side `facing`. The corners go round it either way.
    void AddQuad(const std::array<Vec3, 4>& corners, Vec3 facing);
    /// The same with texture coordinates of its own.
    void AddQuad(const std::array<Vec3, 4>& corners, Vec3 facing, const std::array<Vec2, 4>& uvs);
    void AddBox(Vec3 min, Vec3 max);

    /// What is added from now on is drawn with the next material.
    void NextPart();

    bool IsEmpty() const { return _data.indices.empty(); }
    /// Hands the mesh over and starts afresh.
    std::shared_ptr<Mesh> Build();

private:
    MeshData _data{.parts = {MeshPart{}}};
    Rgba32 _color;
};

}  // namespace Engine
