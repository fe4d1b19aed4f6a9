/*
 * Draws frames into a target of its own and reads them back as pictures. Submit hands the work to
 * GL, Finish waits for it, and Draw and Screenshot are built on the two. Calls without a frame
 * collect one into the state, which the counts then describe.
 */
#include "engine/render/offscreen_display.h"

#include <algorithm>

#include "engine/render/frame_collector.h"
#include "engine/render/gl/frame_drawer.h"
#include "engine/render/gl/offscreen_context.h"

namespace Engine {

struct OffscreenDisplay::State {
    explicit State(Quality quality) : drawer(quality) {}

    // Declared first, so it exists before the drawer is made and outlives both drawer and target
    // on destruction.
    Gl::OffscreenContext context;
    Gl::FrameDrawer drawer;
    std::optional<Gl::RenderTarget> target;
    Frame frame;
};

OffscreenDisplay::OffscreenDisplay(Quality quality) : _state(std::make_unique<State>(quality)) {}

OffscreenDisplay::~OffscreenDisplay() {
    // The state is destroyed after this body, and GL clean-up acts on whichever context is
    // current.
    _state->context.MakeCurrent();
}

void OffscreenDisplay::Draw() {
    CollectFrame(_state->frame);
    Draw(_state->frame);
}

void OffscreenDisplay::Draw(const Frame& frame) {
    Submit(frame);
    Finish();
}

void OffscreenDisplay::Submit(const Frame& frame) {
    _state->context.MakeCurrent();
    // The target is kept between frames and made anew when the size changes.
    if (!_state->target || !_state->target->HasSize(frame.width, frame.height)) {
        _state->target.emplace(frame.width, frame.height);
    }
    _state->drawer.Draw(frame, _state->target->Name());
    // Sends the commands on their way without waiting for them.
    glFlush();
}

void OffscreenDisplay::Finish() {
    _state->context.MakeCurrent();
    glFinish();
}

Texture OffscreenDisplay::Screenshot() {
    CollectFrame(_state->frame);
    return Screenshot(_state->frame);
}

Texture OffscreenDisplay::Screenshot(const Frame& frame) {
    Draw(frame);
    Texture picture(frame.width, frame.height);
    const std::span<std::uint8_t> texels = picture.Edit();
    glBindFramebuffer(GL_FRAMEBUFFER, _state->target->Name());
    // Four bytes a pixel fit GL's default row alignment of 4, so rows arrive without padding.
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, texels.data());

    // GL's rows run from the bottom, and a screen has no alpha.
    const int stride = picture.Width() * 4;
    // Stops at the middle: of five rows, 0 swaps with 4 and 1 with 3, while 2 stays.
    for (int row = 0; row < picture.Height() / 2; ++row) {
        const auto top = texels.begin() + row * stride;
        std::swap_ranges(top, top + stride, texels.end() - (row + 1) * stride);
    }
    for (std::size_t alpha = 3; alpha < texels.size(); alpha += 4) {
        texels[alpha] = 255;
    }
    return picture;
}

// Counts the last frame collected here; a frame passed in by the caller does not change it.
std::size_t OffscreenDisplay::TriangleCount() const {
    return _state->frame.TriangleCount();
}

std::size_t OffscreenDisplay::MeshDrawCount() const {
    return _state->frame.opaque.size() + _state->frame.blended.size();
}

}  // namespace Engine
