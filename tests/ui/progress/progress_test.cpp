/*
 * Covers the bars that show progress and the praise text, each built from inline JSON with small
 * round numbers for speeds, delays and sizes. The tests call a bar several times in a row, since
 * the interesting rules concern what a later call keeps, cancels or reuses from an earlier one.
 * Results are read from the scene: fill amounts, colours, scales, texts and visibility.
 */
#include "ui/progress/locations_progress_bar.h"
#include "ui/progress/progress_parts_bar.h"
#include "ui/progress/target_progress_bar.h"
#include "ui/texts/animated_tween_text.h"
#include "ui/ui_test.h"

namespace Game {
namespace {

using ProgressTest = UiTest;

TEST_F(ProgressTest, ATargetBarFillsSteadilyAndLightsOnlyTheMarksOfItsLastCall) {
    Engine::Content::Get().Add("mark.json", R"({"template": "templates/ui/kit/label.json",
        "components": {"Animator": {"controller": {"states": {"Deactivate": {}, "Activate": {}}}},
                       "TargetMark": {"countText": ".", "animator": "."}}})");
    auto& bar =
        Add(R"({"template": "templates/ui/kit/image.json", "name": "Bar", "$size": [400, 20],
        "components": {"FillBar": {"fillSpeed": 2, "fill": "."},
                       "TargetsController": {"activationDelay": 0.3, "marks": ["A", "B"]},
                       "TargetProgressBar": {"fillBar": ".", "targetsController": "."}},
        "children": [{"template": "mark.json", "name": "A"}, {"template": "mark.json", "name": "B"}]})")
            .RequireComponent<TargetProgressBar>();
    // The mark's states have no clips and no transitions, so the id of the current state is what
    // tells a lit mark from an unlit one.
    const auto isLit = [this](const char* mark) {
        return Named<Engine::Animator>(mark).CurrentState().id == Engine::AnimatorId("Activate");
    };

    // There are three targets but two marks, so the last target has none. On a bar 400 wide, mark
    // A sits at (0.25 - 0.5) * 400 = -100. The texts are the targets' shares of 10: 2.5 is shown
    // as 2, and 0.5 gives 5.
    bar.Load(10, {0.25f, 0.5f, 0.9f});
    EXPECT_FLOAT_EQ(Find("A").GetTransform().LocalPosition().x, -100.0f);
    EXPECT_EQ(TextOf("A") + TextOf("B"), "25");

    bar.UpdateFill(1.0f, {1, 0});
    // At a fill speed of 2, 0.4 s brings the bar to 0.8. Mark B, first in the list, has passed its
    // delay of 0.3 s by now, while A is still waiting.
    RunSeconds(0.4);
    EXPECT_NEAR(Named<Engine::Image>("Bar").FillAmount(), 0.8f, 0.04f);
    // Replaces the pending call, so A is never lit, while B stays lit. Index 7 matches no mark and
    // is ignored. The fill also runs downwards and stops exactly at 0.25.
    bar.UpdateFill(0.25f, {7});
    RunSeconds(1.0);
    EXPECT_EQ(Named<Engine::Image>("Bar").FillAmount(), 0.25f);
    EXPECT_TRUE(isLit("B"));
    EXPECT_FALSE(isLit("A"));
}

TEST_F(ProgressTest, APartsBarReusesItsPartsAndHidesTheSpareOnes) {
    auto& bar = Add(R"({"template": "templates/ui/kit/label.json", "name": "Bar",
        "components": {"RowLayout": {"spacing": 10}, "ProgressPartsBar": {
          "nextLevelText": ".", "showPartAnimation": {"duration": 0.1},
          "partsContainer": ".", "horizontalLayout": ".",
          "part": {"template": "templates/ui/kit/element.json", "name": "Part",
                   "components": {"ProgressPart": {"completeImage": "Mark"}},
                   "children": [{"name": "Mark", "active": false}]}}}})")
                    .RequireComponent<ProgressPartsBar>();
    bar.LoadLevel(1, 5);
    // Needs fewer parts than the call before, so two of the five become spare. The text shows the
    // level after the loaded one, 4 + 1.
    bar.LoadLevel(4, 3);
    EXPECT_EQ(TextOf("Bar"), "5");
    EXPECT_EQ(bar.GetComponentsInChildren<ProgressPart>().size(), 3u);
    // Three parts of 100 and two gaps of 10 make 320, so the spare parts take up no room.
    EXPECT_FLOAT_EQ(PlaceOf(bar.GetObject()).Size().x, 320.0f);

    // Parts count from 1. With three of them, 0 and 6 are both out of range and must complete
    // nothing.
    bar.UpdateProgress(0);
    bar.UpdateProgress(6);
    EXPECT_FALSE(IsShown("Mark"));
    bar.UpdateProgress(1);
    EXPECT_TRUE(IsShown("Mark"));
}

TEST_F(ProgressTest, ALocationBarMovesItsFlickerAndLeavesThePartBehindAtRest) {
    auto& bar = Add(R"({"template": "templates/ui/kit/image.json",
        "components": {"RowLayout": {}, "LocationsProgressBar": {
          "completedColor": "#00ff00", "currentColor": "#ffffff", "lockedColor": "#000000",
          "currentLocationImage": ".", "nextLocationImage": ".", "barHorizontalLayout": ".",
          "partsContainer": ".", "partsHorizontalLayout": ".",
          "selectedAnimation": {"targetColor": "#ff0000", "targetScale": 2},
          "partPrefabs": {"Normal": {"template": "templates/ui/kit/image.json",
                                     "components": {"LocationProgressPart": {"image": "."}}}}}}})")
                    .RequireComponent<LocationsProgressBar>();
    bar.Load({.Steps = std::vector(4, LevelType::Normal), .CurrentIndex = 1});
    // The pointers are taken once and used to the end, which relies on NextStep changing these
    // parts without building new ones.
    const auto parts = bar.GetComponentsInChildren<LocationProgressPart>();
    RunSeconds(0.3);
    EXPECT_GT(parts[1]->GetTransform().LocalScale().x, 1.1f);

    bar.NextStep(2);
    RunSeconds(0.3);
    // The four parts have indices 0 to 3, so 4 lies past the end. The colours stay as step 2 left
    // them: two completed, one current, one locked. Every part is back at scale one, and the
    // current one shows plain white with no trace of the red flicker.
    bar.NextStep(4);
    const Color green{0, 1, 0};
    const std::array colors{green, green, Color::White, Color::Black};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        EXPECT_EQ(parts[i]->Image().GetColor(), colors[i]) << i;
        EXPECT_EQ(parts[i]->GetTransform().LocalScale(), Vec3::One) << i;
    }
}

TEST_F(ProgressTest, PraiseShowsItsMultiplierFromTwoOnAndHidesWhenPlayed) {
    // A single word and a single colour leave just one possible outcome, so the text can be
    // compared exactly.
    auto& praise = Add(R"({"template": "templates/ui/kit/label.json",
        "components": {"PerfectAnimatedText": {
          "words": ["Nice"], "colors": ["#ffffff"], "multiplierColor": "#ffd45c",
          "multiplierSize": 20, "animation": {"steps": [{"scale": 1, "duration": 0.5}]}}}})")
                       .RequireComponent<PerfectAnimatedText>();
    praise.Show(1);
    EXPECT_EQ(TextOf("Label"), "Nice");
    RunSeconds(0.4);
    // Called 0.4 s into an animation of 0.5 s, this starts it over. The text is therefore still
    // shown 0.4 s later and hidden at 0.6 s. The multiplier's colour is written out with its
    // alpha, as FFD45CFF.
    praise.Show(3);
    EXPECT_EQ(TextOf("Label"), "Nice<size=20><color=#FFD45CFF> x3</color></size>");
    RunSeconds(0.4);
    EXPECT_TRUE(IsShown("Label"));
    RunSeconds(0.2);
    EXPECT_FALSE(IsShown("Label"));
}

}  // namespace
}  // namespace Game
