#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/skinning.h"

namespace Engine::Gl {

/// Draws a frame's 3-D part into the bound framebuffer: solids, sky, blended things, outlines.
class WorldPass {
public:
    /// `inParts` hands the driver every few meshes over at once, for a software rasteriser: it
    /// begins to draw only when flushed, and its threads then draw one part while this one goes
    /// on with the next. A tiling graphics card would store and reload its tiles for each part.
    WorldPass(ProgramCache& programs, GpuCache& cache, bool inParts);

    /// The frame must have a view.
    void Draw(const Frame& frame);

private:
    /// A skinned mesh as the frame poses it, skinned once for all the draws of its parts and the
    /// hulls of its outline.
    struct SkinnedPose {
        const PosedMesh* posed;  ///< The first in the frame.
        std::size_t copy;        ///< Which of the cache's poses of that mesh it is.
        bool outlined;
        bool drawn;
        std::size_t firstPart = 0;  ///< In `_facingParts`; of a drawn pose.

        bool Is(const PosedMesh& other) const {
            return other.mesh == posed->mesh && other.firstJoint == posed->firstJoint;
        }
    };

    void SkinPosedMeshes(const Frame& frame);
    /// Binds the mesh, as it stands in the frame, and hands its place in the world to the program.
    /// Returns the pose of a skinned mesh.
    const SkinnedPose* BindPosed(const Program& program, const PosedMesh& posed, bool forOutline,
                                 bool facing = false);
    void DrawMesh(const MeshDraw& draw);
    void DrawSky(const SkyDraw& sky, const View& view);
    void DrawOutline(const Frame& frame, const OutlineDraw& outline, int stencilValue);
    void DrawHulls(const Frame& frame, const OutlineDraw& outline, const Color& color, float width);

    ProgramCache& _programs;
    GpuCache& _cache;
    FlatPass _flats;
    VertexArray _noVertices;
    Buffer _chosenIndices;  ///< The frame's `chosenIndices`.
    std::vector<SkinnedPose> _poses;
    std::vector<SkinnedVertex> _skinned;  ///< Room for the vertices of one pose.
    std::vector<std::uint32_t> _facing;   ///< Room for the triangles of one pose that face the eye.
    /// For each part of each drawn pose, the first of its triangles that face the eye and their
    /// count, as indices.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _facingParts;
    bool _inParts;
    int _drawsInPart = 0;
    PassUniforms _uniforms;
};

}  // namespace Engine::Gl
