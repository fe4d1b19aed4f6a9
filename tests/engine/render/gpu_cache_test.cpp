/*
 * Passes 64x64 pictures through a GpuCache and tells from PictureBytes() which copies it still
 * holds. Sweep() steps from one frame to the next, so the sweeps since a picture's last Bind or
 * Prepare are its age. Going over the budget given to the constructor drops aged copies, but not
 * those listed by KeepOnly or KeepAlso. The last test reads the bound texture from OpenGL itself.
 */
#include "engine/render/gl/gpu_cache.h"

#include "support/picture_test.h"

namespace Engine::Gl {
namespace {

/// The display gives the cache a context to work in.
using PictureCopiesTest = Testing::PictureTest;

TEST_F(PictureCopiesTest, ThoseNotDrawnLatelyGoOnceTooManyAndComeBackWhenDrawnAgain) {
    // 16384 bytes of texels times 4 / 3 is 21845 after integer division, while the seven levels
    // really sum to 21844. The totals below match only if the cache rounds the same way for each
    // copy.
    constexpr std::size_t Each = 64 * 64 * 4 * 4 / 3;  // With its mip levels.
    const auto picture = [] { return std::make_shared<const Texture>(64, 64); };
    GpuCache cache(false, 3 * Each);
    const auto old = picture();
    cache.Sweep();
    cache.Bind(BaseUnit, old, Sampling::Tiled);
    cache.Sweep();
    cache.Sweep();
    std::vector<std::shared_ptr<const Texture>> shown{picture(), picture(), picture()};
    cache.Prepare(shown);
    EXPECT_EQ(cache.PictureBytes(), 3 * Each) << "the one not drawn for two frames made room";

    cache.Sweep();
    auto more = picture();
    cache.Bind(BaseUnit, more, Sampling::Tiled);
    EXPECT_EQ(cache.PictureBytes(), 4 * Each) << "what the last frame drew stays, over budget";

    cache.Sweep();
    cache.Sweep();
    // With this one there would be five copies. Those in shown were last used a frame before more,
    // so two of them go and more stays.
    cache.Bind(BaseUnit, old, Sampling::Tiled);
    EXPECT_EQ(cache.PictureBytes(), 3 * Each) << "the old one is back, the longest unused gone";

    more.reset();
    cache.Sweep();
    EXPECT_EQ(cache.PictureBytes(), 2 * Each) << "a picture that no longer exists is let go";
}

TEST_F(PictureCopiesTest, ALevelsPicturesAndMadeOnesStayHoweverLongUnseen) {
    constexpr std::size_t Each = 64 * 64 * 4 * 4 / 3;
    const auto picture = [] { return std::make_shared<const Texture>(64, 64); };
    GpuCache cache(false, 2 * Each);
    cache.Sweep();
    const std::vector<std::shared_ptr<const Texture>> level{picture(), picture()};
    cache.Prepare(level);
    cache.KeepOnly(level);
    const auto lightMap = picture();
    // Exact sampling needs no mip levels, so this copy counts 16384 bytes.
    cache.Bind(BaseUnit, lightMap, Sampling::Exact);
    cache.Sweep();
    cache.Sweep();
    cache.Sweep();
    cache.Prepare({picture()});
    EXPECT_EQ(cache.PictureBytes(), 3 * Each + 64 * 64 * 4) << "nothing could make room";

    cache.KeepOnly({});
    cache.Sweep();
    cache.Sweep();
    // Keeping one of the level's two would still exceed the budget: 2 * 21845 + 16384 is 60074,
    // against 43690.
    cache.Prepare({picture()});
    EXPECT_EQ(cache.PictureBytes(), Each + 64 * 64 * 4) << "no longer kept, both went";
}

TEST_F(PictureCopiesTest, PicturesKeptAlsoStayBesideALevelsUntilItsNextList) {
    constexpr std::size_t Each = 64 * 64 * 4 * 4 / 3;
    const auto picture = [] { return std::make_shared<const Texture>(64, 64); };
    GpuCache cache(false, Each);
    cache.Sweep();
    const std::vector<std::shared_ptr<const Texture>> level{picture()};
    const std::vector<std::shared_ptr<const Texture>> screen{picture()};
    cache.Prepare(level);
    cache.KeepOnly(level);
    cache.Prepare(screen);
    cache.KeepAlso(screen);
    cache.Sweep();
    cache.Sweep();
    cache.Sweep();
    cache.Prepare({picture()});
    EXPECT_EQ(cache.PictureBytes(), 3 * Each) << "both kept";

    // KeepOnly replaces the whole list, including what KeepAlso added.
    cache.KeepOnly(level);
    cache.Sweep();
    cache.Sweep();
    cache.Prepare({picture()});
    EXPECT_EQ(cache.PictureBytes(), 2 * Each) << "the screen's went with the level's next list";
}

TEST_F(PictureCopiesTest, ACopyGainsMipLevelsWhenFirstMadeWithoutAndKeepsItsRoomThroughEdits) {
    const auto picture = std::make_shared<Texture>(64, 64);
    GpuCache cache(false);
    cache.Bind(BaseUnit, picture, Sampling::Exact);
    EXPECT_EQ(cache.PictureBytes(), 64 * 64 * 4);
    cache.Bind(BaseUnit, picture, Sampling::Tiled);
    EXPECT_EQ(cache.PictureBytes(), 64 * 64 * 4 * 4 / 3);
    GLint levels = 0;
    // This query and the binding one below read the active texture unit, so they rely on Bind
    // leaving BaseUnit active.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_LEVELS, &levels);
    EXPECT_EQ(levels, 7) << "down to 1x1";
    GLint copy = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &copy);

    picture->Edit()[0] = 255;
    cache.Bind(BaseUnit, picture, Sampling::Tiled);
    GLint edited = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &edited);
    EXPECT_EQ(edited, copy) << "the edit went into the room that the copy had";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace Engine::Gl
