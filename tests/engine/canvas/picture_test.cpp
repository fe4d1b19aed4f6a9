/*
 * Draws canvas content offscreen at 1280 by 720 and judges it by its pixels, or by the batches and
 * triangles of the draw list where pixels could not tell. The trimming tests paint the same
 * content twice, with a painter that is given a CanvasState and leaves out blank parts and with
 * one that is not, then compare the area drawn and the resulting pictures. VisibleParts is tested
 * by itself against the texels that filtering reads.
 */
#include "canvas_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text/text_block.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/frame_collector.h"
#include "engine/render/offscreen_display.h"

namespace Engine {
namespace {

// Look without a frame keeps its screenshot for At and CountOf, so it must come before them: until
// then _picture is a single texel. The overload for a Frame returns its picture and leaves the
// kept one alone. The blue ground is made before anything a test shows, so it lies beneath and
// fills what the test leaves free.
class CanvasPicture : public Testing::CanvasTest {
public:
    void Look() { _picture = _display.Screenshot(); }
    Texture Look(const Frame& frame) { return _display.Screenshot(frame); }

    /// From the bottom left.
    Vec3 At(int x, int y) const {
        // Rows are stored from the top, so y is turned over: y = 0 reads row 719. A texel takes
        // four bytes, of which alpha is dropped.
        const auto texel = _picture.Texels().subspan(((719 - y) * 1280 + x) * 4);
        return {float(texel[0]), float(texel[1]), float(texel[2])};
    }

    int CountOf(Vec3 color) const {
        int count = 0;
        for (int i = 0; i < 1280 * 720; ++i) {
            count += Distance(At(i % 1280, i / 1280), color) < 8.0f ? 1 : 0;
        }
        return count;
    }

    static constexpr Vec3 Red{255, 0, 0};
    static constexpr Vec3 Blue{0, 0, 255};
    static constexpr Vec3 White{255, 255, 255};
    SceneObject& ground = Show(R"({"components": {"Image": {"color": "#0000ff"}}})");

private:
    OffscreenDisplay _display;
    Texture _picture{1, 1};
};

TEST_F(CanvasPicture, AFilledImageShowsItsShare) {
    // The points are offsets from the middle of a 100 by 100 image. The fill names the way it
    // grows: at 0.75, Right covers x from 590 to 665, so 600 is red and 680 still blue. Clockwise
    // starts at the top and leaves the top left quarter open.
    const struct {
        std::string fill;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {{"Right", {-40, 0}, {40, 0}},       {"Left", {40, 0}, {-40, 0}},
                 {"Up", {0, -40}, {0, 40}},          {"Down", {0, 40}, {0, -40}},
                 {"Clockwise", {20, 20}, {-20, 20}}, {"Anticlockwise", {-20, 20}, {20, 20}}};
    for (const auto& [fill, inside, outside] : cases) {
        SceneObject& image = Show(R"({"components": {"RectTransform": {},
            "Image": {"color": "#ff0000", "fillAmount": 0.75, "fill": ")" +
                                  fill + R"("}}})");
        Look();
        EXPECT_EQ(CountOf(Red), 7500) << fill;
        EXPECT_EQ(At(640 + int(inside.x), 360 + int(inside.y)), Red) << fill;
        EXPECT_EQ(At(640 + int(outside.x), 360 + int(outside.y)), Blue) << fill;
        // Left active, this image would show its red through the open quarter of the next one and
        // spoil the count.
        image.SetActive(false);
    }
}

TEST_F(CanvasPicture, SlicesMasksGroupsAndGreyApply) {
    Show(R"({"children": [
        {"components": {"RectTransform": {"anchor": "bottom-left", "size": [600, 200]},
                        "Image": {"sprite": "pictures/ui/rounded.png"}}},
        {"components": {"RectTransform": {"anchor": "top-left", "size": [30, 20]}, "Mask": {}},
         "children": [{"components": {"RectTransform": {}, "Image": {"color": "#ff0000"}}}]},
        {"components": {"RectTransform": {"anchor": "top-right"}, "CanvasGroup": {"alpha": 0.5}},
         "children": [{"components": {"Image": {}}}]},
        {"components": {"RectTransform": {}, "Image": {"color": "#ff0000", "grey": true}}}]})");
    Look();

    // The sprite's rounded corner leaves (1, 1) open to the ground. Stretched along with the 600
    // by 200 rectangle, that corner would reach further in.
    EXPECT_EQ(At(1, 1), Blue);
    EXPECT_EQ(At(8, 8), White) << "the corner has kept its size";
    // The mask cuts its 100 by 100 child down to 600 red pixels. The red image in the middle adds
    // none, because grey takes its colour away.
    EXPECT_EQ(CountOf(Red), 30 * 20);
    // White at half alpha over blue: red and green come to about 255 / 2, and blue stays at 255.
    EXPECT_THAT(At(1250, 700), Testing::IsNear(Vec3{128, 128, 255}, 3.0f));
    EXPECT_NEAR(At(640, 360).x, At(640, 360).z, 1.0f);
}

TEST_F(CanvasPicture, AHiddenPartsPicturesAreHandedToTheNextFrameAlone) {
    SceneObject& screen = Show(R"({"children": [
        {"active": false, "components": {"Image": {"sprite": "pictures/ui/rounded.png"}},
         "children": [{"components": {"Image": {"sprite": "pictures/ui/circle.png"}}}]},
        {"components": {"Image": {}}}]})");
    // Inactive objects and their children are searched too, since their pictures are wanted before
    // they are first shown.
    const auto pictures = PicturesOf(screen);
    std::vector<std::string> sizes;
    for (const auto& picture : pictures) {
        sizes.push_back(Format("{0}x{1}", picture->Width(), picture->Height()));
    }
    EXPECT_THAT(sizes, testing::UnorderedElementsAre("80x80", "256x256"))
        << "none for a plain image";

    PreparePictures(pictures);
    Frame frame;
    CollectFrame(frame);
    EXPECT_EQ(frame.picturesAhead, pictures);
    // Collecting into the same Frame again shows that the old list is cleared as well as not
    // handed over twice.
    CollectFrame(frame);
    EXPECT_TRUE(frame.picturesAhead.empty()) << "once";
}

TEST_F(CanvasPicture, TextStaysSharpWhenEnlargedAndHasItsOutline) {
    Show(R"({"scale": 10, "components": {"RectTransform": {}, "Text": {"text": "I", "size": 40,
        "outline": 0.1, "outlineColor": "#ff0000"}}})");
    Look();

    // Counted along one row through the letter. The outline is 0.1 * 40 = 4 units, at scale 10
    // that is 40 pixels on either side. The row crosses four edges, from ground to outline to
    // letter and back; two mixed pixels at each give the bound of 8.
    int outline = 0;
    int blurred = 0;
    for (int x = 0; x < 1280; ++x) {
        const Vec3 color = At(x, 360);
        outline += color == Red ? 1 : 0;
        blurred += color != Red && color != White && color != Blue ? 1 : 0;
    }
    EXPECT_EQ(At(640, 360), White);
    EXPECT_NEAR(outline, 2 * 40, 8);
    EXPECT_LE(blurred, 8);
}

TEST_F(CanvasPicture, ShadowsOutlinesAndBoldLettersInARowShareOneDrawCall) {
    // The ground would add a quad of its own to the count below.
    ground.SetActive(false);
    Show(R"({"children": [
        {"components": {"RectTransform": {"anchor": "top"}, "Text": {"text": "Ab",
            "outline": 0.1, "outlineColor": "#ff0000", "shadow": [0.05, -0.05]}}},
        {"components": {"RectTransform": {"anchor": "bottom"}, "Text": {
            "text": "<b>C</b>d", "richText": true}}}]})");
    RunFrames();
    DrawList list;
    CanvasSystem::Get().Draw(list);
    // Ab has 2 letters in 3 layers and Cd has 2 in one, which makes 8 quads of 6 indices, 48 in
    // all. The bold letter costs no extra quad.
    EXPECT_EQ(list.Batches().size(), 1u);
    // The shadow, then the outline, then the letters, for each text.
    EXPECT_EQ(list.Indices().size(), (3 * 2 + 2) * 6u);
}

TEST_F(CanvasPicture, LettersOnTheScreenLeaveOutOnlyWhatTheirLayersLeaveBlank) {
    TextBlock text;
    text.source.text = "Hunt & <b>hide</b>: 0:59!";
    text.wrap = false;
    text.autoSize = false;
    text.outline = 0.1f;
    text.outlineColor = {1.0f, 0.0f, 0.0f};
    text.shadow = {0.04f, -0.07f};
    text.shadowColor = {0.0f, 1.0f, 0.0f, 0.6f};
    // In the world, where the size of a pixel is not known, every quad is drawn whole.
    std::array<Frame, 2> frames;
    for (Frame& frame : frames) {
        frame.Reset(1280, 720);
    }
    float bottom = 10.0f;
    for (const float size : {12.0f, 24.0f, 40.0f, 72.0f}) {
        text.source.size = size;
        for (const float turn : {0.0f, 20.0f}) {
            // Upright text starts at x = 10 and turned text at 10 + 30 * 20 = 610, and bottom
            // climbs after each, which spreads the eight paintings over one screen.
            const Mat4 place = Mat4::Compose({10.0f + 30.0f * turn, bottom, 0.0f},
                                             Quat::Euler(0.0f, 0.0f, turn), Vec3::One);
            Painter whole(frames[0].overlay, place);
            Painter trimmed(frames[1].overlay, place, CanvasState{});
            for (Painter* painter : {&whole, &trimmed}) {
                text.Paint(*painter, {{}, {1200.0f, size * 1.3f}}, Color::White);
            }
            bottom += size * 1.3f + 12.0f;
        }
    }
    // Half the cross product of two sides is a triangle's area, and the absolute value keeps
    // triangles wound in opposite ways from cancelling out. Layers that overlap count in full, so
    // this measures what is painted and not what is seen.
    const auto area = [](const DrawList& list) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            const Vec3 a = list.Vertices()[list.Indices()[i]].position;
            const Vec3 b = list.Vertices()[list.Indices()[i + 1]].position;
            const Vec3 c = list.Vertices()[list.Indices()[i + 2]].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
        }
        return sum;
    };
    EXPECT_LT(area(frames[1].overlay), 0.75f * area(frames[0].overlay));

    // A quad with other corners is rounded otherwise, which shifts some edges by a fraction of a
    // pixel, as much as trimming no more than blank texels does. A letter cut short would differ
    // by far more, and all along its cut.
    const Texture expected = Look(frames[0]);
    const Texture actual = Look(frames[1]);
    int shown = 0;
    int nudged = 0;
    int worst = 0;
    for (std::size_t i = 0; i < expected.Texels().size(); i += 4) {
        int difference = 0;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            difference = std::max(difference, std::abs(int(expected.Texels()[channel]) -
                                                       int(actual.Texels()[channel])));
        }
        // Outline, shadow and letters all have red or green in them, so this counts the pixels
        // that show text. Asking for more than 20000 keeps two empty pictures from passing as
        // equal.
        shown += expected.Texels()[i] + expected.Texels()[i + 1] > 0 ? 1 : 0;
        nudged += difference > 0 ? 1 : 0;
        worst = std::max(worst, difference);
    }
    EXPECT_GT(shown, 20000);
    // For 20000 shown pixels, fewer than 40 may differ at all, and none by more than about a
    // quarter of the range.
    EXPECT_LT(nudged, shown / 500);
    EXPECT_LE(worst, 64);
}

// Parts are given in fractions of the picture, so their areas add up to 1 when everything is kept.
// The share asked for may be less than what is blank: the frame's opening of 52 by 20 texels is
// half of its 64 by 32 picture, yet 0.3 is enough.
TEST(VisibleParts, HoldAllThatFilteringReadsAndLeaveOutBlankCells) {
    const struct {
        std::string name;
        int width;
        int height;
        std::function<bool(int, int)> shows;
        float leftOut;  ///< The least share of the picture that the parts leave out.
    } cases[] = {
        {"opaque", 16, 16, [](int, int) { return true; }, 0.0f},
        {"blank", 8, 8, [](int, int) { return false; }, 1.0f},
        {"a frame", 64, 32, [](int x, int y) { return x < 6 || y < 6 || x >= 58 || y >= 26; },
         0.3f},
        {"a spot", 64, 64, [](int x, int y) { return x == 40 && y == 9; }, 0.95f},
        {"a shade of odd size", 100, 70,
         [](int x, int y) { return (x - 50) * (x - 50) + (y - 35) * (y - 35) > 25 * 25; }, 0.1f},
    };
    for (const auto& [name, width, height, shows, leftOut] : cases) {
        Texture picture(width, height);
        const std::span<std::uint8_t> texels = picture.Edit();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Only alpha is written, and 200 in place of 255 makes sure that a partly
                // transparent texel counts as visible.
                texels[std::size_t(y * width + x) * 4 + 3] = shows(x, y) ? 200 : 0;
            }
        }
        const std::vector<Rect> parts = VisibleParts(picture);
        float area = 0.0f;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            area += parts[i].Size().x * parts[i].Size().y;
            // Parts may touch but not overlap: a translucent picture would be blended twice there,
            // and the area summed here would come out too large.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_TRUE(parts[i].min.x >= parts[j].max.x || parts[j].min.x >= parts[i].max.x ||
                            parts[i].min.y >= parts[j].max.y || parts[j].min.y >= parts[i].max.y)
                    << name << ": parts " << j << " and " << i << " overlap";
            }
        }
        EXPECT_LE(area, 1.0f - leftOut + 1e-4f) << name;
        // A point reads the two texels nearest to it along each axis, the last one at a side.
        int unheld = 0;
        // Quarter-texel steps probe on and between the texel centres, which lie at halves. At
        // width 8, u = 0.25 gives 2 - 0.5 = 1.5, so texels 1 and 2 are read; u = 0 gives -1 and 0,
        // which the clamp turns into 0 twice.
        for (float v = 0.0f; v <= 1.0f; v += 0.25f / float(height)) {
            for (float u = 0.0f; u <= 1.0f; u += 0.25f / float(width)) {
                const int left = int(std::floor(u * float(width) - 0.5f));
                const int top = int(std::floor(v * float(height) - 0.5f));
                bool reads = false;
                for (const int y : {top, top + 1}) {
                    for (const int x : {left, left + 1}) {
                        reads |= shows(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
                    }
                }
                const auto holds = [&](const Rect& part) { return part.Contains({u, v}); };
                // Counts the points that read a visible texel but lie in no part, where something
                // of the picture would be lost.
                unheld += reads && std::ranges::none_of(parts, holds) ? 1 : 0;
            }
        }
        EXPECT_EQ(unheld, 0) << name;
    }
    // A picture in the Alpha format comes back as one part that covers it whole.
    const Texture letters(8, 8, TextureFormat::Alpha);
    EXPECT_EQ(VisibleParts(letters), (std::vector<Rect>{{{0, 0}, {1, 1}}}));
}

TEST_F(CanvasPicture, AnEnlargedPictureLeavesOutItsBlankPartsAndLooksTheSame) {
    const Image& backdrop = Show(R"({"components": {"RectTransform": {"anchor": "stretch"},
        "Image": {"sprite": "pictures/ui/backdrop.png"}}})")
                                .RequireComponent<Image>();
    const Image& shade = Show(R"({"components": {"RectTransform": {"anchor": "stretch"},
        "Image": {"sprite": "pictures/ui/vignette.png", "color": "#3010c0e0"}}})")
                             .RequireComponent<Image>();
    // Starts at a given index so that the backdrop, painted first, stays out of the sum.
    const auto areaFrom = [](const DrawList& list, std::size_t first) {
        float sum = 0.0f;
        for (std::size_t i = first; i < list.Indices().size(); i += 3) {
            const Vec3 a = list.Vertices()[list.Indices()[i]].position;
            const Vec3 b = list.Vertices()[list.Indices()[i + 1]].position;
            const Vec3 c = list.Vertices()[list.Indices()[i + 2]].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
        }
        return sum;
    };
    // Over the whole screen, turned a little, and shrunk to fewer pixels than it has texels.
    const struct {
        Vec2 scale;
        float turn;
        bool isTrimmed;
    } cases[] = {{{1, 1}, 0, true}, {{0.8f, 0.9f}, 8, true}, {{0.1f, 0.1f}, 0, false}};
    for (const auto& [scale, turn, isTrimmed] : cases) {
        std::array<Frame, 2> frames;
        std::size_t under = 0;
        for (Frame& frame : frames) {
            frame.Reset(1280, 720);
            Painter screen(frame.overlay, Mat4::Compose({640, 360, 0}, Quat::Identity, Vec3::One),
                           CanvasState{});
            backdrop.Paint(screen);
            // Both frames hold the same backdrop, so one count serves both; the indices from here
            // on belong to shade.
            under = frame.overlay.Indices().size();
        }
        // In the world, where the size of a pixel is not known, a picture is drawn whole.
        const Mat4 place =
            Mat4::Compose({640, 360, 0}, Quat::Euler(0, 0, turn), {scale.x, scale.y, 1});
        Painter whole(frames[0].overlay, place);
        Painter trimmed(frames[1].overlay, place, CanvasState{});
        shade.Paint(whole);
        shade.Paint(trimmed);
        const float wholeArea = areaFrom(frames[0].overlay, under);
        // Turning does not change the area: at 0.8 by 0.9 it is 921600 * 0.72 = 663552 pixels.
        EXPECT_NEAR(wholeArea, 1280.0f * 720.0f * scale.x * scale.y, 1.0f) << turn;
        if (isTrimmed) {
            EXPECT_LT(areaFrom(frames[1].overlay, under), 0.9f * wholeArea) << turn;
        } else {
            // Shrunk, the picture stays one quad of 6 indices even though the painter has a
            // CanvasState.
            EXPECT_EQ(frames[1].overlay.Indices().size(), under + 6) << turn;
        }
        const Texture expected = Look(frames[0]);
        const Texture actual = Look(frames[1]);
        // Turned, the texture coordinates of other triangles round otherwise in a few pixels.
        int differing = 0;
        int worst = 0;
        // This goes through bytes and not pixels, so the limit counts channels: none may differ
        // while the picture is upright, and up to 100 by a single step when it is turned.
        for (std::size_t i = 0; i < expected.Texels().size(); ++i) {
            const int difference = std::abs(int(expected.Texels()[i]) - int(actual.Texels()[i]));
            differing += difference > 0 ? 1 : 0;
            worst = std::max(worst, difference);
        }
        EXPECT_LE(differing, turn == 0.0f ? 0 : 100) << turn;
        EXPECT_LE(worst, 1) << turn;
    }
}

TEST_F(CanvasPicture, TextInTheWorldReadsFromItsFront) {
    ground.SetActive(false);
    Spawn(R"({"components": {"Camera": {}}})");
    // Turned by 180 degrees, the text faces the camera at the origin. Aligned left, its letter
    // must show in the left half of the screen; read from behind, it would be mirrored into the
    // right half.
    Spawn(R"({"position": [0, 0, 2], "rotation": [0, 180, 0], "components": {"WorldText": {
        "text": "<color=#ff0000>I</color>", "align": "left", "size": 0.4}}})");
    Look();

    const auto redBetween = [&](int left, int right) {
        int count = 0;
        for (int x = left; x < right; ++x) {
            count += Distance(At(x, 360), Red) < 60.0f ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(redBetween(0, 640), 10);
    EXPECT_EQ(redBetween(640, 1280), 0);
}

TEST_F(CanvasPicture, EveryPartOfTheKitLoadsAndDrawsInAFewBatches) {
    const std::vector<std::string> parts = Content::Get().List("templates/ui/kit");
    // An empty list would let the loop pass without checking a single part.
    ASSERT_FALSE(parts.empty());
    for (const std::string& path : parts) {
        SceneObject& part = Template(path).Instantiate(&canvas.GetTransform());
        RunFrames();
        DrawList list;
        CanvasSystem::Get().Draw(list);
        // The ground is still shown and counts towards the six. Each part is hidden afterwards, or
        // it would add to the count of the next.
        EXPECT_LE(list.Batches().size(), 6u) << path;
        part.SetActive(false);
    }
}

}  // namespace
}  // namespace Engine
