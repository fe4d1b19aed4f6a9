#pragma once

namespace Engine::Gl {

/// An OpenGL ES 3 context that needs neither a window nor a display server.
class OffscreenContext {
public:
    /// Throws if the machine has no suitable driver. The new context is current.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent() const;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine::Gl
