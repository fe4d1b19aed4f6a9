/*
 * Reads pixels back from a drawn picture so that tests can check colours. The look-up by world
 * point and the count both go through PixelAt, which reads the picture of the last Draw.
 */
#include "support/picture_test.h"

#include "engine/canvas/screen.h"
#include "engine/render/camera.h"

namespace Testing {

PictureTest::PictureTest() {
    Engine::Screen::Get().Resize(160, 90);
}

Engine::Rgba32 PictureTest::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _picture.Width() || y >= _picture.Height()) {
        throw std::out_of_range(Engine::Format("The pixel {0}, {1} is off the picture", x, y));
    }
    // The texels start with the top row, while y counts from the bottom: of 90 rows, y = 0 is row
    // 89.
    const int row = _picture.Height() - 1 - y;
    const auto texel = _picture.Texels().subspan(std::size_t(row * _picture.Width() + x) * 4);
    return {texel[0], texel[1], texel[2], texel[3]};
}

Engine::Rgba32 PictureTest::PixelOn(Engine::Vec3 point) const {
    const Engine::Vec3 pixel = Engine::Camera::Drawing()->WorldToScreenPoint(point);
    // The fraction is cut off, so 80.7 reads pixel 80.
    return PixelAt(int(pixel.x), int(pixel.y));
}

int PictureTest::CountPixels(const testing::Matcher<Engine::Rgba32>& matcher) const {
    int count = 0;
    for (int y = 0; y < _picture.Height(); ++y) {
        for (int x = 0; x < _picture.Width(); ++x) {
            count += matcher.Matches(PixelAt(x, y)) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace Testing

void Engine::PrintTo(Rgba32 color, std::ostream* stream) {
    *stream << Format("({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a);
}
