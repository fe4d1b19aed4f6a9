#include "engine/render/gl/frame_drawer.h"

#include <string_view>

#include "engine/platform/memory.h"
#include "engine/render/gl/warm_up_frames.h"

namespace Engine::Gl {
namespace {

constexpr int SmoothSamples = 4;

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

const RenderTarget& Fit(std::optional<RenderTarget>& target, const Frame& frame, int samples) {
    if (!target || !target->HasSize(frame.width, frame.height)) {
        target.emplace(frame.width, frame.height, samples);
    }
    return *target;
}

void Clear(Vec3 color, GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClearColor(color.x, color.y, color.z, 1.0f);
    glClear(buffers);
}

/// The pictures of a frame that are drawn with mip levels. Those seen for the first time are then
/// unpacked together, on all cores, rather than one by one as they come up.
std::vector<std::shared_ptr<const Texture>> MipMappedPicturesOf(const Frame& frame) {
    std::vector<std::shared_ptr<const Texture>> pictures;
    for (const auto* draws : {&frame.opaque, &frame.blended}) {
        for (const MeshDraw& draw : *draws) {
            pictures.push_back(draw.look.texture);
        }
    }
    for (const DrawList* list : {&frame.flats, &frame.overlay}) {
        for (const DrawList::Batch& batch : list->Batches()) {
            if (batch.state.texture && batch.state.texture->Format() != TextureFormat::Alpha) {
                pictures.push_back(batch.state.texture);
            }
        }
    }
    return pictures;
}

/// Whether the frame draws anything but flat pictures over a cleared screen, and so needs the
/// shaders that are warmed up first of all.
bool ShowsWorld(const Frame& frame) {
    return frame.view &&
           (!frame.opaque.empty() || !frame.blended.empty() || frame.sky ||
            !frame.outlines.empty() || !frame.flats.Batches().empty() ||
            frame.effects.vignette.intensity > 0.0f || PostPass::NeedsCopy(frame.effects));
}

}  // namespace

FrameDrawer::FrameDrawer(Quality quality)
    : _quality(quality),
      _smooth(quality == Quality::Automatic ? !IsSoftwareRasteriser() : quality == Quality::Smooth),
      _inParts(IsSoftwareRasteriser()) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    Memory::KeepFreedMemory();
}

FrameDrawer::~FrameDrawer() {
    _programs.Release();  // Deleted here, in the context that drew with them last.
}

void FrameDrawer::Draw(const Frame& frame, GLuint framebuffer) {
    const std::vector<std::vector<WarmUpShare>> laterThreads = ScheduleWarmUp(frame);
    // A world drawn for the first time would use most of what the threads compile. A screen of
    // flat pictures, as in the menus, compiles the little it needs here rather than wait.
    const bool showsWorld = ShowsWorld(frame);
    bool hasAdopted = false;
    for (const std::unique_ptr<WarmUpThread>& thread : _warmUpThreads) {
        if (!thread->IsTaken() && (thread->IsDone() || showsWorld)) {
            hasAdopted = true;
            _programs.Adopt(thread->TakePrograms());
            // The driver keeps a little of what it compiles with the context that draws, so
            // this one draws the same once more. That costs little beside compiling (see
            // `WarmUp`), or all of what the thread could not do.
            QueueWarmUpFrames(thread->Shares(), thread->ScreenWidth(), thread->ScreenHeight());
        }
    }
    // One at a time behind flat pictures, which then stay responsive, from the next frame on:
    // this one may be the first of a new screen. All before a world.
    while (!_warmUpFrames.empty() && (showsWorld || !hasAdopted)) {
        DrawPicture(_warmUpFrames.front(), framebuffer);
        _warmUpFrames.pop_front();
        if (!showsWorld) {
            break;
        }
    }
    DrawPicture(frame, framebuffer);
    // Those not needed first start once this frame is drawn, which may be the first of a screen
    // whose pictures are unpacked on all cores.
    for (const std::vector<WarmUpShare>& shares : laterThreads) {
        StartWarmUp(shares, frame.width, frame.height);
    }
}

void FrameDrawer::WarmUp(const WarmUpShare& share, int screenWidth, int screenHeight,
                         GLuint framebuffer) {
    // The software rasteriser keeps the code that it makes for a program in each state on disk,
    // under a key that changes once the program has made code for one state. The context that
    // takes the programs over and draws the same once more finds that code and makes none, so it
    // asks for every state under the first key. Here each state is therefore drawn by a program
    // that has made code for none before; else that context would make most of it again, in the
    // frames before the first world.
    _programs.SetRelinking(IsSoftwareRasteriser());
    for (const Frame& frame : WarmUpFrames(share, screenWidth, screenHeight)) {
        DrawPicture(frame, framebuffer);
        _programs.DropRelinked();
    }
    _programs.SetRelinking(false);
}

std::vector<std::vector<WarmUpShare>> FrameDrawer::ScheduleWarmUp(const Frame& frame) {
    // The overlay, which the menus need first, has a thread of its own, so that it is done behind
    // the loading screen; a screen drawn meanwhile compiles here only the little that it shows.
    // The rest is asked for once the menus are up, as the threads share one heap and would slow
    // down the main thread's loading. The meshes, which take longest, are cut in two, and the
    // shares of the other families are dealt out in turn to three threads, so that each has about
    // as much to do. A family asked for again has been compiled already, or is under way.
    constexpr int MeshRuns = 2;
    constexpr std::size_t DealtThreads = 3;
    std::vector<WarmUpShare> overlay;
    std::vector<std::vector<WarmUpShare>> dealt;
    std::size_t next = 0;
    for (const ShaderFamily family : frame.warmUp) {
        if (!_warmedUp.insert(family).second) {
            continue;
        }
        if (family == ShaderFamily::Overlay) {
            overlay.push_back({family});
            continue;
        }
        dealt.resize(DealtThreads);
        const int runs = family == ShaderFamily::Meshes ? MeshRuns : 1;
        for (int run = 0; run < runs; ++run) {
            dealt[next++ % DealtThreads].push_back({family, run, runs});
        }
    }
    StartWarmUp(overlay, frame.width, frame.height);
    return dealt;
}

void FrameDrawer::StartWarmUp(const std::vector<WarmUpShare>& shares, int screenWidth,
                              int screenHeight) {
    if (shares.empty()) {
        return;
    }
    if (auto thread = WarmUpThread::TryStart(_quality, shares, screenWidth, screenHeight)) {
        _warmUpThreads.push_back(std::move(thread));
    } else {
        QueueWarmUpFrames(shares, screenWidth, screenHeight);  // Compiled here, then.
    }
}

void FrameDrawer::QueueWarmUpFrames(std::span<const WarmUpShare> shares, int screenWidth,
                                    int screenHeight) {
    for (const WarmUpShare& share : shares) {
        for (Frame& frame : WarmUpFrames(share, screenWidth, screenHeight)) {
            _warmUpFrames.push_back(std::move(frame));
        }
    }
}

void FrameDrawer::DrawPicture(const Frame& frame, GLuint framebuffer) {
    _cache.Sweep();
    if (!frame.picturesToPrepare.empty()) {
        // What the last level kept beside its own may go first, to make room for this one's.
        _cache.KeepOnly(frame.picturesToPrepare);
        _cache.Prepare(frame.picturesToPrepare);
        _cache.KeepOnly(frame.picturesToPrepare);
    }
    if (!frame.picturesAhead.empty()) {
        _cache.Prepare(frame.picturesAhead);
        _cache.KeepAlso(frame.picturesAhead);
    }
    _cache.Prepare(MipMappedPicturesOf(frame));
    glViewport(0, 0, frame.width, frame.height);
    // Only a few moments of play, such as a death, draw the world into a copy first; at 1280x720
    // the copy takes 7 MB.
    const bool dropsCopy = _beforeEffects && (!frame.view || !PostPass::NeedsCopy(frame.effects));
    if (dropsCopy) {
        _beforeEffects.reset();
    }
    if (!frame.view) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        Clear(frame.background, GL_COLOR_BUFFER_BIT);
    } else if (PostPass::NeedsCopy(frame.effects)) {
        const RenderTarget& scene = Fit(_beforeEffects, frame, 1);
        DrawWorld(frame, scene.Name());
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        _post.DrawCopy(scene.ColorTexture(), frame.effects);
    } else {
        DrawWorld(frame, framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        _post.DrawVignette(frame.effects.vignette);
    }
    if (_inParts && frame.view) {
        glFlush();  // The rasteriser draws the world while the overlay is submitted.
    }
    DrawOverlay(frame);
}

void FrameDrawer::DrawWorld(const Frame& frame, GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER,
                      _smooth ? Fit(_multisampled, frame, SmoothSamples).Name() : framebuffer);
    Clear(frame.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _world.Draw(frame);
    if (_smooth) {
        _multisampled->ResolveInto(framebuffer);
    }
}

void FrameDrawer::DrawOverlay(const Frame& frame) {
    const Mat4 pixelsToClip =
        Mat4::Compose({-1.0f, -1.0f, 0.0f}, Quat::Identity,
                      {2.0f / float(frame.width), 2.0f / float(frame.height), 0.0f});
    glEnable(GL_BLEND);
    _overlay.Begin(frame.overlay, {.viewProjection = pixelsToClip});
    _overlay.DrawRest();
}

}  // namespace Engine::Gl
