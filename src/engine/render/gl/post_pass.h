#pragma once

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/post_effects.h"

namespace Engine::Gl {

/// Applies all post effects at once while copying a picture into the bound framebuffer.
class PostPass {
public:
    PostPass(ProgramCache& programs, GpuCache& cache) : _programs(programs), _cache(cache) {}

    /// Whether the effects would change the picture at all.
    static bool IsNeeded(const PostEffects& effects);

    void Draw(GLuint sceneTexture, const PostEffects& effects);

private:
    ProgramCache& _programs;
    GpuCache& _cache;
    VertexArray _noVertices;
};

}  // namespace Engine::Gl
