#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

union SDL_Event;

namespace Engine {

class Texture;

/// The game's window: it shows the picture, and passes fingers, mouse, keys and its own size on to
/// `Input` and `Screen`.
class Window {
public:
    /// Throws, with a sentence for the player, if there is no display or no OpenGL ES 3.
    Window(const std::string& title, int width, int height);
    ~Window();

    void SetIcon(const Texture& picture);

    /// Handles all that has happened since the last call. It needs a running game, as `Draw` does.
    void ReadEvents();
    void Draw();

    bool IsClosed() const { return _isClosed; }
    /// False while it is minimised or another window has the focus.
    bool IsInForeground() const { return _hasFocus && !_isMinimised; }
    /// It was uncovered or resized since it was last drawn.
    bool NeedsDrawing() const { return _needsDrawing; }

private:
    struct Native;

    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleFinger(const SDL_Event& event);
    Vec2 MouseToPixels(int x, int y) const;
    void FollowSize();
    void DescribeDisplay();

    std::unique_ptr<Native> _native;
    bool _isDisplayDescribed = false;
    bool _isClosed = false;
    bool _hasFocus = true;
    bool _isMinimised = false;
    bool _needsDrawing = true;
};

}  // namespace Engine
