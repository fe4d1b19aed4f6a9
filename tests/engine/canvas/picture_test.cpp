#include "canvas_test.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/text/text_block.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/offscreen_display.h"

namespace Engine {
namespace {

class CanvasPicture : public Testing::CanvasTest {
public:
    void Look() { _picture = _display.Screenshot(); }
    Texture Look(const Frame& frame) { return _display.Screenshot(frame); }

    /// From the bottom left.
    Vec3 At(int x, int y) const {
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

    EXPECT_EQ(At(1, 1), Blue);
    EXPECT_EQ(At(8, 8), White) << "the corner has kept its size";
    EXPECT_EQ(CountOf(Red), 30 * 20);
    EXPECT_THAT(At(1250, 700), Testing::IsNear(Vec3{128, 128, 255}, 3.0f));
    EXPECT_NEAR(At(640, 360).x, At(640, 360).z, 1.0f);
}

TEST_F(CanvasPicture, TextStaysSharpWhenEnlargedAndHasItsOutline) {
    Show(R"({"scale": 10, "components": {"RectTransform": {}, "Text": {"text": "I", "size": 40,
        "outline": 0.1, "outlineColor": "#ff0000"}}})");
    Look();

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
    ground.SetActive(false);
    Show(R"({"children": [
        {"components": {"RectTransform": {"anchor": "top"}, "Text": {"text": "Ab",
            "outline": 0.1, "outlineColor": "#ff0000", "shadow": [0.05, -0.05]}}},
        {"components": {"RectTransform": {"anchor": "bottom"}, "Text": {
            "text": "<b>C</b>d", "richText": true}}}]})");
    RunFrames();
    DrawList list;
    CanvasSystem::Get().Draw(list);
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
        shown += expected.Texels()[i] + expected.Texels()[i + 1] > 0 ? 1 : 0;
        nudged += difference > 0 ? 1 : 0;
        worst = std::max(worst, difference);
    }
    EXPECT_GT(shown, 20000);
    EXPECT_LT(nudged, shown / 500);
    EXPECT_LE(worst, 64);
}

TEST_F(CanvasPicture, TextInTheWorldReadsFromItsFront) {
    ground.SetActive(false);
    Spawn(R"({"components": {"Camera": {}}})");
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
    ASSERT_FALSE(parts.empty());
    for (const std::string& path : parts) {
        SceneObject& part = Template(path).Instantiate(&canvas.GetTransform());
        RunFrames();
        DrawList list;
        CanvasSystem::Get().Draw(list);
        EXPECT_LE(list.Batches().size(), 6u) << path;
        part.SetActive(false);
    }
}

}  // namespace
}  // namespace Engine
