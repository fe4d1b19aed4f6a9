#pragma once

#include <cstdlib>

#include "engine/render/offscreen_display.h"
#include "support/engine_test.h"

namespace Testing {

/// An engine test that draws, on a screen of 160 x 90 pixels.
class PictureTest : public EngineTest {
public:
    PictureTest();

    /// Draws the game as it stands; the pixel look-ups then read that picture.
    void Draw() { _picture = _display.Screenshot(); }

    /// From the bottom left.
    Engine::Rgba32 PixelAt(int x, int y) const;
    /// Where the drawing camera sees that point of the world.
    Engine::Rgba32 PixelOn(Engine::Vec3 point) const;
    int CountPixels(const testing::Matcher<Engine::Rgba32>& matcher) const;
    const Engine::OffscreenDisplay& Display() const { return _display; }

private:
    Engine::OffscreenDisplay _display{Engine::Quality::Fast};
    Engine::Texture _picture{1, 1};
};

/// Matches a pixel whose channels are each within 4 of these.
MATCHER_P3(IsColor, r, g, b, "") {
    return std::abs(arg.r - r) <= 4 && std::abs(arg.g - g) <= 4 && std::abs(arg.b - b) <= 4;
}

}  // namespace Testing

namespace Engine {
void PrintTo(Rgba32 color, std::ostream* stream);
}  // namespace Engine
