#pragma once

#include "engine/render/frame.h"
#include "engine/render/gl/flat_pass.h"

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
    void DrawMesh(const Frame& frame, const MeshDraw& draw);
    void DrawSky(const SkyDraw& sky, const View& view);
    void DrawOutline(const Frame& frame, const OutlineDraw& outline, int stencilValue);
    void DrawHulls(const Frame& frame, const OutlineDraw& outline, const Color& color, float width);

    ProgramCache& _programs;
    GpuCache& _cache;
    FlatPass _flats;
    VertexArray _noVertices;
    Buffer _chosenIndices;  ///< The frame's `chosenIndices`.
    bool _inParts;
    int _drawsInPart = 0;
    PassUniforms _uniforms;
};

}  // namespace Engine::Gl
