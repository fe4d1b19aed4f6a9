#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/gl/post_pass.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/warm_up_frames.h"
#include "engine/render/gl/warm_up_thread.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/quality.h"

namespace Engine::Gl {

/// Turns frames into pixels. One context must be current for all of its life.
///
/// Shaders that a frame asks to have warmed up are compiled on threads of their own, where the
/// driver can share this context with others, and are then drawn once more here; else they are
/// compiled here. Either is done a few pixels at a time before each of the next frames, but all at
/// once before the first frame with a world in it.
class FrameDrawer {
public:
    explicit FrameDrawer(Quality quality);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    /// The framebuffer has the frame's size, one sample, and a depth and a stencil buffer.
    void Draw(const Frame& frame, GLuint framebuffer);
    /// Compiles the share's shaders here and now, and draws each variant once, a few pixels
    /// large. The post effects are drawn at the screen's shape. For another context to take over:
    /// with a software rasteriser, each state is drawn by a program linked for it alone.
    void WarmUp(const WarmUpShare& share, int screenWidth, int screenHeight, GLuint framebuffer);
    /// Hands over all that this drawer has compiled, for another context that shares its objects.
    ProgramCache::Programs ReleasePrograms() { return _programs.Release(); }

private:
    /// Starts the threads that the frame's warm-up needs first, and gives the shares of the others.
    std::vector<std::vector<WarmUpShare>> ScheduleWarmUp(const Frame& frame);
    /// On a thread, or else here, in the frames to come.
    void StartWarmUp(const std::vector<WarmUpShare>& shares, int screenWidth, int screenHeight);
    void QueueWarmUpFrames(std::span<const WarmUpShare> shares, int screenWidth, int screenHeight);
    void DrawPicture(const Frame& frame, GLuint framebuffer);
    void DrawWorld(const Frame& frame, GLuint framebuffer);
    void DrawOverlay(const Frame& frame);

    /// Each keeps its own context only until the window's context has taken its programs over.
    std::vector<std::unique_ptr<WarmUpThread>> _warmUpThreads;
    std::set<ShaderFamily> _warmedUp;  ///< Asked for before, and so compiled or under way.
    std::deque<Frame> _warmUpFrames;   ///< To be drawn before the next frames.
    Quality _quality;
    bool _smooth;
    bool _inParts;  ///< See `WorldPass`.
    ProgramCache _programs;
    GpuCache _cache{_smooth};
    WorldPass _world{_programs, _cache, _inParts};
    PostPass _post{_programs, _cache};
    FlatPass _overlay{_programs, _cache, /*isOnScreen=*/true};
    std::optional<RenderTarget> _multisampled;
    std::optional<RenderTarget> _beforeEffects;
};

}  // namespace Engine::Gl
