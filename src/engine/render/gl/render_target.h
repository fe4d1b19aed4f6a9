#pragma once

#include "engine/render/gl/objects.h"

namespace Engine::Gl {

/// An off-screen colour, depth and stencil buffer.
class RenderTarget {
public:
    /// With more than one sample it cannot be read as a texture, only resolved.
    RenderTarget(int width, int height, int samples = 1);

    bool HasSize(int width, int height) const { return _width == width && _height == height; }
    GLuint Name() const { return _framebuffer; }
    GLuint ColorTexture() const { return _colorTexture; }

    /// Copies the colours into a framebuffer of the same size, averaging the samples.
    void ResolveInto(GLuint framebuffer) const;

private:
    int _width;
    int _height;
    Framebuffer _framebuffer;
    TextureName _colorTexture;
    Renderbuffer _colorSamples;
    Renderbuffer _depthStencil;
};

}  // namespace Engine::Gl
