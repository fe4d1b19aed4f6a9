/*
 * Checks that the arrow of the multiplier bar passes the zones in order on three screen shapes,
 * and that the offered reward follows it.
 */
#include "ui/results/coins_multipliers_view.h"

#include "engine/canvas/screen.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using CoinsMultipliersViewTest = Testing::EngineTest;

TEST_F(CoinsMultipliersViewTest, TheArrowSweepsEveryZoneAndNeverFallsBetweenTwo) {
    Engine::TypeTable::Get().Add<CoinsMultipliersView, MultiplierZonePart>();
    Engine::SceneObject& screen =
        Spawn(R"({"template": "templates/ui/kit/screen.json", "children": [
        {"template": "templates/ui/results/multipliers.json"},
        {"name": "Offer", "children": [{"template": "templates/ui/kit/label.json"}]}]})");
    auto& bar = *screen.GetComponentInChildren<CoinsMultipliersView>();
    // The offer is the last child of the screen, so its label comes last among the texts.
    const Engine::Text& reward = *screen.GetComponentsInChildren<Engine::Text>().back();
    bar.Initialize();
    bar.UpdateReward(10);

    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        Engine::Screen::Get().Resize(width, height);
        RunFrames();
        bar.Activate();
        std::vector<std::string> shown;
        for (int frame = 0; frame < 108; ++frame) {  // There and back.
            // Repeats are dropped, so the list has one entry per zone entered. A reward of 10 is
            // doubled, trebled or multiplied by five; the turn at the far end happens within one
            // zone, which makes five entries going and four coming back.
            if (shown.empty() || shown.back() != reward.GetText()) {
                shown.push_back(reward.GetText());
            }
            RunFrames();
        }
        EXPECT_THAT(shown,
                    testing::ElementsAre("20", "30", "50", "30", "20", "30", "50", "30", "20"))
            << width;
    }
}

}  // namespace
}  // namespace Game
