#pragma once

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/post_effects.h"

namespace Engine::Gl {

/// Applies all post effects at once, in the bound framebuffer.
class PostPass {
public:
    PostPass(ProgramCache& programs, GpuCache& cache) : _programs(programs), _cache(cache) {}

    /// Whether the effects have to read the picture. A vignette alone is simply laid over it.
    static bool NeedsCopy(const PostEffects& effects);

    void DrawCopy(GLuint sceneTexture, const PostEffects& effects);
    void DrawVignette(const Vignette& vignette);

private:
    /// Draws a strip of so many vertices, which the post shader places itself.
    void Cover(const Program& program, const Vignette& vignette, int vertexCount);

    ProgramCache& _programs;
    GpuCache& _cache;
    VertexArray _noVertices;
};

}  // namespace Engine::Gl
