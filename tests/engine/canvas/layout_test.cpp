/*
 * Checks where elements land by comparing their screen rectangles with ones worked out by hand.
 * The sums start from a default element size of 100 by 100 units and from the canvas scale, which
 * is the smaller of screen width / 1280 and screen height / 720. A new screen size or parent must
 * take effect at once, while rows, columns and grids are given a frame to settle after a change to
 * their children.
 */
#include "canvas_test.h"

namespace Engine {
namespace {

using Testing::IsNear;
using Testing::Spans;
using CanvasLayout = Testing::CanvasTest;

TEST_F(CanvasLayout, PlacesRectanglesByAnchorSizeAndMargins) {
    // Positions are offsets from the anchor, and the pivot follows the anchor unless it is given.
    // In the first case the middle (640, 360) moves to (650, 380), and half of 200 by 100 to each
    // side gives 550 to 750 and 330 to 430. Four margins mean left, top, right, bottom; four
    // anchor numbers are fractions of the parent, the lower left corner first.
    const std::pair<std::string, Rect> cases[] = {
        {R"("size": [200, 100], "position": [10, 20])", {{550, 330}, {750, 430}}},
        {R"("anchor": "top-left", "position": [10, -20])", {{10, 600}, {110, 700}}},
        {R"("anchor": "top-right", "margins": 24, "pivot": "center")", {{1156, 596}, {1256, 696}}},
        {R"("anchor": "stretch", "margins": [10, 20, 30, 40])", {{10, 40}, {1250, 700}}},
        {R"("anchor": "stretch-bottom", "size": 80, "margins": [16, 8])", {{16, 8}, {1264, 88}}},
        {R"("anchor": [0.5, 0, 1, 0.5])", {{640, 0}, {1280, 360}}},
    };
    for (const auto& [fields, place] : cases) {
        SceneObject& element = Show(R"({"components": {"RectTransform": {)" + fields + "}}}");
        EXPECT_THAT(PlaceOf(element), Spans(place.min.x, place.min.y, place.max.x, place.max.y))
            << fields;
    }
    EXPECT_THAT(
        Testing::ErrorOf([&] { Show(R"({"components": {"RectTransform": {"anchor": "up"}}})"); }),
        testing::HasSubstr("RectTransform.anchor"));
}

TEST_F(CanvasLayout, FollowsTheScreenAndItsSafeAreaAtOnceEvenWhileHidden) {
    SceneObject& safe = Show(R"({"components": {"SafeAreaFitter": {}}, "children": [
        {"name": "Corner", "active": false, "components": {"RectTransform": {"anchor": "top-right"}}}]})");
    SceneObject& corner = *safe.Find("Corner");

    // 3200 / 1280 = 2.5 and 1440 / 720 = 2, so the scale is 2 and the canvas measures 1600 by 720
    // units. The corner's 100 units become 200 pixels, counted back from the safe area's top
    // right.
    Screen::Get().Resize(3200, 1440);
    Screen::Get().SetSafeArea({{100, 0}, {3100, 1400}});
    EXPECT_THAT(RectTransform::Of(canvas).Size(), IsNear(Vec2{1600, 720}, 0.01f));
    EXPECT_THAT(PlaceOf(corner), Spans(2900, 1200, 3100, 1400));

    // A resize also drops the old safe area: at scale 0.5 the corner's 50 pixels end at the
    // screen's own edge.
    Screen::Get().Resize(640, 480);
    EXPECT_THAT(RectTransform::Of(canvas).Size(), IsNear(Vec2{1280, 960}, 0.01f));
    EXPECT_THAT(PlaceOf(corner), Spans(590, 430, 640, 480));
}

TEST_F(CanvasLayout, ATransformMovesInPixelsAndCarriesItsChildren) {
    Screen::Get().Resize(2560, 1440);
    SceneObject& arrow = Show(R"({"components": {"RectTransform": {"anchor": "left"}}, "children": [
        {"name": "Tip", "components": {"RectTransform": {"anchor": "right", "size": 10}}}]})");

    arrow.GetTransform().SetPosition({400, 300, 0});
    arrow.GetTransform().SetLocalEulerAngles({0, 0, 90});
    arrow.GetTransform().SetLocalScale({2, 2, 0});
    RunFrames();

    // At scale 2, (400, 300) pixels are (200, 150) units. Measured from the anchor in the middle
    // of the left edge, (0, 360), that is (200, -210).
    EXPECT_THAT(RectTransform::Of(arrow).AnchoredPosition(), IsNear(Vec2{200, -210}, 0.01f));
    // A unit inside the arrow is 2 * 2 = 4 pixels. The tip lies 90 to 100 units along the arrow,
    // which now points up: from 300 + 360 = 660 to 300 + 400 = 700.
    EXPECT_THAT(PlaceOf(*arrow.Find("Tip")), Spans(380, 660, 420, 700));
    // The way back from pixels has to work although the z scale is 0.
    EXPECT_THAT(RectTransform::Of(arrow).ScreenToLocal({400, 700}), IsNear(Vec2{100, 0}, 0.01f));
}

TEST_F(CanvasLayout, ReparentingKeepsEitherTheAnchorOrThePixel) {
    SceneObject& box = Show(R"({"components": {"RectTransform": {"size": 400}}})");
    SceneObject& item = Show(R"({"components": {"RectTransform": {"anchor": "bottom-left"}}})");

    // Keeping the local pose keeps the anchor, so the item jumps to the box's bottom left at (640
    // - 200, 360 - 200) = (440, 160). SetParent keeps the place on the screen instead.
    item.GetTransform().SetParentKeepingLocalPose(&box.GetTransform());
    EXPECT_THAT(PlaceOf(item), Spans(440, 160, 540, 260));
    item.GetTransform().SetParent(&canvas.GetTransform());
    EXPECT_THAT(PlaceOf(item), Spans(440, 160, 540, 260));
}

TEST_F(CanvasLayout, APooledCanvasIsNeverScaledTwice) {
    Screen::Get().Resize(2560, 1440);
    SceneObject& screen = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Corner", "components": {"RectTransform": {"anchor": "top-left"}}}]})");
    for (int opening = 0; opening < 2; ++opening) {
        screen.GetTransform().SetParentKeepingLocalPose(&canvas.GetTransform());
        // At scale 2 the corner is 200 pixels wide; were the inner canvas to apply its own scale
        // as well, it would be 400.
        EXPECT_THAT(PlaceOf(*screen.Find("Corner")), Spans(0, 1240, 200, 1440));
        screen.GetTransform().SetParent(nullptr);
    }
}

TEST_F(CanvasLayout, RowsColumnsAndGridsPlaceTheirActiveChildren) {
    const auto show = [&](const std::string& layout) -> SceneObject& {
        return Show(R"({"components": {"RectTransform": {"anchor": "bottom-left", "size": 400}, )" +
                    layout + R"(}, "children": [
            {"name": "A", "components": {"RectTransform": {}}},
            {"name": "B", "components": {"RectTransform": {"size": 50}}},
            {"name": "C", "components": {"RectTransform": {}}}]})");
    };
    SceneObject& row = show(R"("RowLayout": {"spacing": 10})");
    // The children and two gaps of 10 make 270, centred in 400 from 65 on, so B starts at 65 + 100
    // + 10 = 175. Without A, 160 remain and B starts at (400 - 160) / 2 = 120.
    EXPECT_THAT(PlaceOf(*row.Find("B")), Spans(175, 175, 225, 225));
    row.Find("A")->SetActive(false);
    RunFrames();
    EXPECT_THAT(PlaceOf(*row.Find("B")), Spans(120, 175, 170, 225));

    SceneObject& shared = show(R"("RowLayout": {"spacing": 20, "expand": true})");
    // Expanding shares out what the gaps leave: (400 - 2 * 20) / 3 = 120 each, so C covers 280 to
    // 400.
    EXPECT_THAT(PlaceOf(*shared.Find("C")), Spans(280, 150, 400, 250));

    SceneObject& column = show(R"("ColumnLayout": {"align": "top-left", "padding": 8})");
    EXPECT_THAT(PlaceOf(*column.Find("B")), Spans(8, 242, 58, 292));

    SceneObject& grid =
        show(R"("GridLayout": {"cellSize": 190, "spacing": 20, "fitHeight": true})");
    // 190 + 20 + 190 fills the width of 400, so C wraps to a second row. Without C the height fits
    // a single row of 190.
    EXPECT_THAT(PlaceOf(*grid.Find("B")), Spans(210, 210, 400, 400));
    EXPECT_THAT(PlaceOf(*grid.Find("C")), Spans(0, 0, 190, 190));
    grid.Find("C")->SetActive(false);
    RunFrames();
    EXPECT_THAT(PlaceOf(grid), Spans(0, 0, 400, 190));
}

TEST_F(CanvasLayout, ALayoutFollowsWhatChangesAfterItHasSettled) {
    SceneObject& row = Show(R"({"components": {
        "RectTransform": {"anchor": "bottom-left", "size": 400},
        "RowLayout": {"spacing": 10, "fitWidth": true}}, "children": [
        {"name": "A", "components": {"RectTransform": {}}},
        {"name": "B", "components": {"RectTransform": {"size": 50}}},
        {"name": "C", "components": {"RectTransform": {}}}]})");
    RectTransform& own = RectTransform::Of(row);
    // Measures between left edges, so it does not matter where the row itself begins: from A to C
    // it is 100 + 10 + 50 + 10 = 170.
    const auto gap = [&](const char* from, const char* to) {
        return PlaceOf(*row.Find(to)).min.x - PlaceOf(*row.Find(from)).min.x;
    };
    RunFrames();
    EXPECT_FLOAT_EQ(gap("A", "C"), 170);
    EXPECT_FLOAT_EQ(own.Size().x, 270);

    RectTransform::Of(*row.Find("B")).SetSize({80, 50});
    RunFrames();
    EXPECT_FLOAT_EQ(gap("A", "C"), 200);
    EXPECT_FLOAT_EQ(own.Size().x, 300);

    own.SetSize({400, 400});  // Its fit wins again, though the children stand as they were.
    RunFrames();
    EXPECT_FLOAT_EQ(own.Size().x, 300);

    row.Find("A")->Destroy();
    Spawn(R"({"name": "D", "components": {"RectTransform": {}}})", &row.GetTransform());
    RunFrames(2);  // The first still has the old child, which goes at its end.
    // The row now holds B, C and D: 80 + 10 + 100 + 10 = 200 from B to D, and 80 + 100 + 100 + 2 *
    // 10 = 300 in width.
    EXPECT_FLOAT_EQ(gap("B", "D"), 200);
    EXPECT_FLOAT_EQ(own.Size().x, 300);
}

}  // namespace
}  // namespace Engine
