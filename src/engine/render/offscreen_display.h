#pragma once

#include <memory>

#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace Engine {

struct Frame;

/// Draws the running game without a window or a display server, at the size that `Screen` has.
class OffscreenDisplay {
public:
    /// Throws if there is no OpenGL ES 3 driver.
    explicit OffscreenDisplay(Quality quality = Quality::Automatic);
    ~OffscreenDisplay();

    /// Returns once the picture is complete.
    void Draw();
    /// Draws that frame in place of the running game's.
    void Draw(const Frame& frame);
    /// Hands the frame to the driver, which may go on drawing it after this returns.
    void Submit(const Frame& frame);
    /// Returns once all that was submitted is drawn.
    void Finish();
    /// Draws, and hands the picture over: `Screenshot().SavePng(file)`.
    Texture Screenshot();
    /// Draws that frame in place of the running game's, and hands the picture over.
    Texture Screenshot(const Frame& frame);

    /// Of the last picture.
    std::size_t TriangleCount() const;
    std::size_t MeshDrawCount() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace Engine
