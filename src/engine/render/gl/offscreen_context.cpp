/*
 * Creates an OpenGL ES 3 context on a surfaceless EGL display and makes it current with no draw or
 * read surface, so drawing has to go into framebuffer objects.
 */
#include "engine/render/gl/offscreen_context.h"

#define EGL_NO_X11
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Engine::Gl {

OffscreenContext::OffscreenContext() {
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (_display != EGL_NO_DISPLAY && eglInitialize(_display, nullptr, nullptr) &&
        eglBindAPI(EGL_OPENGL_ES_API)) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    // Whichever step above fails, `_context` keeps its null, so this one test covers them all.
    if (_context == EGL_NO_CONTEXT) {
        throw std::runtime_error("No OpenGL ES 3 driver is available for drawing off screen.");
    }
    MakeCurrent();
}

OffscreenContext::~OffscreenContext() {
    // The display stays open: all contexts of the process share it.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

void OffscreenContext::MakeCurrent() const {
    // The current context belongs to the thread, so EGL is asked rather than a flag kept here.
    if (eglGetCurrentContext() != _context) {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
    }
}

}  // namespace Engine::Gl
