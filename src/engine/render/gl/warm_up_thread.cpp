#include "engine/render/gl/warm_up_thread.h"

#define EGL_NO_X11
#include <optional>
#include <stdexcept>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/platform/memory.h"
#include "engine/render/gl/frame_drawer.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/warm_up_frames.h"

namespace Engine::Gl {
namespace {

/// The configuration of the context, if it has one and the display still knows it.
EGLConfig ConfigOf(EGLDisplay display, EGLContext context) {
    EGLint id = 0;
    EGLint count = 0;
    EGLConfig config = EGL_NO_CONFIG_KHR;
    if (eglQueryContext(display, context, EGL_CONFIG_ID, &id) && id > 0) {
        const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
        eglChooseConfig(display, wanted, &config, 1, &count);
    }
    return count == 1 ? config : EGL_NO_CONFIG_KHR;
}

}  // namespace

struct WarmUpThread::Context {
    Context(EGLDisplay display, EGLContext shared) : display(display) {
        const EGLConfig config = ConfigOf(display, shared);
        // A driver compiles for the formats of the picture drawn into, so the thread draws into
        // one of the same configuration as the window's. Drawing off screen needs no surface.
        if (config != EGL_NO_CONFIG_KHR && eglGetCurrentSurface(EGL_DRAW) != EGL_NO_SURFACE) {
            const EGLint size[] = {EGL_WIDTH, WarmUpSide, EGL_HEIGHT, WarmUpSide, EGL_NONE};
            surface = eglCreatePbufferSurface(display, config, size);
        }
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context = eglCreateContext(display, config, shared, attributes);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        if (context != EGL_NO_CONTEXT) {
            eglDestroyContext(display, context);
        }
        if (surface != EGL_NO_SURFACE) {
            eglDestroySurface(display, surface);
        }
    }

    EGLDisplay display;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

std::unique_ptr<WarmUpThread> WarmUpThread::TryStart(Quality quality,
                                                     std::vector<WarmUpShare> shares,
                                                     int screenWidth, int screenHeight) {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext shared = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || shared == EGL_NO_CONTEXT) {
        return nullptr;
    }
    auto context = std::make_unique<Context>(display, shared);
    if (context->context == EGL_NO_CONTEXT) {
        return nullptr;
    }
    std::unique_ptr<WarmUpThread> thread(
        new WarmUpThread(std::move(context), std::move(shares), screenWidth, screenHeight));
    thread->_thread = std::thread(&WarmUpThread::Run, thread.get(), quality);
    return thread;
}

WarmUpThread::WarmUpThread(std::unique_ptr<Context> context, std::vector<WarmUpShare> shares,
                           int screenWidth, int screenHeight)
    : _context(std::move(context)),
      _shares(std::move(shares)),
      _screenWidth(screenWidth),
      _screenHeight(screenHeight) {}

WarmUpThread::~WarmUpThread() {
    _isStopping = true;
    if (_thread.joinable()) {
        _thread.join();
    }
    if (!_programs.empty()) {
        // They were never taken over, so no other context has drawn with them.
        const EGLContext context = eglGetCurrentContext();
        const EGLSurface draw = eglGetCurrentSurface(EGL_DRAW);
        const EGLSurface read = eglGetCurrentSurface(EGL_READ);
        eglMakeCurrent(_context->display, _context->surface, _context->surface, _context->context);
        _programs.clear();
        eglMakeCurrent(_context->display, draw, read, context);
    }
}

ProgramCache::Programs WarmUpThread::TakePrograms() {
    if (_thread.joinable()) {
        _thread.join();
    }
    if (_context) {
        // Neither the thread nor any other makes it current again, so it goes at once.
        _context.reset();
        // Compiling took room in the thread's share of the heap, which would otherwise be kept.
        Memory::ReleaseFreedMemory();
    }
    _isTaken = true;
    return std::exchange(_programs, ProgramCache::Programs{});
}

void WarmUpThread::Run(Quality quality) {
    if (!eglMakeCurrent(_context->display, _context->surface, _context->surface,
                        _context->context)) {
        _isDone = true;  // All is then compiled where the programs are taken.
        return;
    }
    std::optional<FrameDrawer> drawer;
    std::optional<RenderTarget> target;
    try {
        drawer.emplace(quality);
        if (_context->surface == EGL_NO_SURFACE) {
            target.emplace(WarmUpSide, WarmUpSide);
        }
        for (const WarmUpShare& share : _shares) {
            if (_isStopping) {
                break;
            }
            drawer->WarmUp(share, _screenWidth, _screenHeight, target ? target->Name() : 0);
        }
        glFinish();
        // What failed fails again where the programs are taken, and is told there.
        // NOLINTNEXTLINE(bugprone-empty-catch)
    } catch (const std::exception&) {
    }
    if (drawer) {
        _programs = drawer->ReleasePrograms();
    }
    target.reset();
    drawer.reset();
    eglMakeCurrent(_context->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglReleaseThread();
    _isDone = true;
}

}  // namespace Engine::Gl
