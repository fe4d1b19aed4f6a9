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

}  // namespace

FrameDrawer::FrameDrawer(Quality quality)
    : _smooth(quality == Quality::Automatic ? !IsSoftwareRasteriser()
                                            : quality == Quality::Smooth) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    Memory::KeepFreedMemory();
}

void FrameDrawer::Draw(const Frame& frame, GLuint framebuffer) {
    if (frame.warmUp) {
        WarmUp(*frame.warmUp, frame, framebuffer);
    }
    _cache.Sweep();
    _cache.Prepare(frame.picturesToPrepare);
    _cache.Prepare(MipMappedPicturesOf(frame));
    glViewport(0, 0, frame.width, frame.height);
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
    DrawOverlay(frame);
    if (!frame.picturesToPrepare.empty()) {
        // A level has just been baked and its pictures unpacked, on all cores: each core's share
        // of the heap would keep the room that this took.
        Memory::ReleaseFreedMemory();
    }
}

void FrameDrawer::WarmUp(ShaderFamily family, const Frame& screen, GLuint framebuffer) {
    for (const Frame& frame : WarmUpFrames(family, screen.width, screen.height)) {
        Draw(frame, framebuffer);
    }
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
