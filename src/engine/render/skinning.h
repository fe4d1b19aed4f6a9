#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace Engine {

/// A vertex of a skinned mesh where its joints have moved it, in the world. Normals keep the
/// length that the joints give them: the shaders normalise them, as they would a mesh's own.
struct SkinnedVertex {
    Vec3 position;
    Vec3 normal;
    Vec3 smoothNormal;  ///< For an outline's hull; see `GpuCache::SmoothNormalsOf`.
};

/// Moves each vertex of a skinned mesh by the blend of its joints. `joints` takes each joint's
/// part of the mesh into the world, as `Frame::joints` does: the joint's own pose times its
/// inverse bind pose. Smooth normals are moved too if there are any, one for each vertex; else
/// they are left as they were. `moved` has room for all vertices.
///
/// A frame does this once for each posed mesh, on the processor, and all its draws then take the
/// vertices as they are: a software rasteriser shades vertices on the thread that submits, where
/// blending the joints again for each part and each hull took a third of a character's vertices.
void Skin(const MeshData& mesh, std::span<const Mat4> joints, std::span<const Vec3> smoothNormals,
          std::span<SkinnedVertex> moved);

/// Appends those of the triangles that a draw which culls back faces may show, seen from `eye`:
/// all but those turned clearly away, so that the driver still decides on any seen edge-on.
/// Triangles are clockwise when seen from the front, or counter-clockwise if `mirrored`.
///
/// A software rasteriser would shade the vertices of the others and set them up on the thread that
/// submits, only to throw them away; leaving them out took a sixth off a character's draws.
void AppendFacing(std::span<const std::uint32_t> triangles, std::span<const SkinnedVertex> vertices,
                  Vec3 eye, bool mirrored, std::vector<std::uint32_t>& facing);

}  // namespace Engine
