/*
 * Builds a framebuffer with colour, depth and stencil, and copies its colours into another.
 * Multisampled colour goes into a renderbuffer and single-sampled colour into a texture that can
 * be read later. The constructor leaves the new framebuffer bound.
 */
#include "engine/render/gl/render_target.h"

#include <stdexcept>

namespace Engine::Gl {

RenderTarget::RenderTarget(int width, int height, int samples) : _width(width), _height(height) {
    // Counts of 1 and below become 0, which asks for ordinary storage, so the depth buffer below
    // needs no branch of its own.
    const int storedSamples = samples > 1 ? samples : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (storedSamples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, _colorSamples);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, storedSamples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  _colorSamples);
    } else {
        glBindTexture(GL_TEXTURE_2D, _colorTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture,
                               0);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, storedSamples, GL_DEPTH24_STENCIL8, width,
                                     height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              _depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size.");
    }
}

void RenderTarget::ResolveInto(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A multisampled source must have the same rectangle on both sides, so this cannot scale. The
    // read and draw bindings stay changed afterwards.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace Engine::Gl
