#pragma once

#include <optional>

#include "engine/render/frame.h"
#include "engine/render/gl/post_pass.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/quality.h"

namespace Engine::Gl {

/// Turns frames into pixels. One context must be current for all of its life.
class FrameDrawer {
public:
    explicit FrameDrawer(Quality quality);

    /// The framebuffer has the frame's size, one sample, and a depth and a stencil buffer.
    void Draw(const Frame& frame, GLuint framebuffer);

private:
    void WarmUp(ShaderFamily family, const Frame& screen, GLuint framebuffer);
    void DrawWorld(const Frame& frame, GLuint framebuffer);
    void DrawOverlay(const Frame& frame);

    bool _smooth;
    ProgramCache _programs;
    GpuCache _cache{_smooth};
    WorldPass _world{_programs, _cache};
    PostPass _post{_programs, _cache};
    FlatPass _overlay{_programs, _cache};
    std::optional<RenderTarget> _multisampled;
    std::optional<RenderTarget> _beforeEffects;
};

}  // namespace Engine::Gl
