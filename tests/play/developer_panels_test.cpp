/*
 * Adds the developer panels to a running game, works their controls and checks which level, mode
 * and state the game ends up in. Presses go through the input system at a control's place on the
 * screen, while script commands tap buttons by name and wait for the game to follow.
 */
#include "engine/input/input.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/levels_manager.h"
#include "play/game_test.h"
#include "ui/developer/cheats_panel.h"
#include "ui/developer/debug_panel.h"
#include "ui/developer/level_select.h"
#include "ui/developer/levels_selection.h"
#include "ui/timers/countdown_timer.h"

namespace Game {
namespace {

struct DeveloperPanelsTest : Testing::GameTest {
    // Each test begins in the lobby, where the services of the main scene can be resolved.
    DeveloperPanelsTest() { Play("lobby"); }

    static Engine::SceneObject& Add(const std::string& panel) {
        return Engine::Template("templates/developer/" + panel + ".json").Instantiate();
    }

    template <class T>
    void Click(const Engine::SceneObject& panel, int index) {
        // `index` counts from 0 over the T components found below the panel.
        Press(panel.GetComponentsInChildren<T>().at(index)->GetObject());
    }

    void Press(Engine::SceneObject& control) {
        const Vec2 pixel = Engine::RectTransform::Of(control).ScreenRect().Center();
        // Down and up use the same pointer id and the same pixel, which makes this a tap and not a
        // drag. The frames after it let the interface respond.
        Engine::Input::Get().PointerDown(7, pixel);
        Engine::Input::Get().PointerUp(7, pixel);
        RunFrames(2);
    }

    static std::string LoadedScene() { return Service<LevelsManager>().LoadLevelSceneName(); }
};

TEST_F(DeveloperPanelsTest, ThePickerNeedsAnUnlockedLevelAndSkipsTheBoosterChoice) {
    Engine::SceneObject& panel = Add("levels_selection");
    Play("wait 0.1");
    panel.RequireComponent<LevelsSelection>().StartSeek();
    // On a fresh install the item at index 5 is still locked, so the seek button leaves the game
    // in the lobby. Item 0 is open and does start.
    Click<CheatLevelItem>(panel, 5);
    Play("tap seekButton\nwait 1\nexpect state == LobbyState");

    Click<CheatLevelItem>(panel, 0);
    // Nothing here answers a booster choice, so a match that stopped for one would never reach
    // GameplayState and the wait would fail.
    Play("tap seekButton\nuntil GameplayState 20");
    EXPECT_EQ(Service<IGameModProvider>().Mode(), GameMode::Hunter);
    // GameplayState is already current from the first match. Waiting for StartGameState first
    // makes sure that the second match is the one seen.
    Play("tap hideButton\nuntil StartGameState 20\nuntil GameplayState 20");
    EXPECT_EQ(Service<IGameModProvider>().Mode(), GameMode::Victim);
}

TEST_F(DeveloperPanelsTest, TheDebugPanelAndTheStepperStartAnyLevel) {
    auto& loader = Service<DebugPanelLoader>();
    loader.OpenPanel();
    Play("wait 0.1");
    // Index 6 is the seventh level, which is why the stepper below opens at "7 / 20".
    Click<DebugLevelCell>(loader.GetObject(), 6);
    Play("until SelectBoosterScreenData 20");
    EXPECT_EQ(LoadedScene(), "mall_2");
    Press(*loader.GetObject().Find("CloseButton"));
    EXPECT_FALSE(loader.GetObject().Find("Panel")->IsActiveSelf());

    auto& stepper = Add("level_select").RequireComponent<LevelSelect>();
    Play(R"(expect texts has "7 / 20")");
    // A number past the end is held to the last level, and text that is no number gives level 1.
    for (const auto& [typed, shown] : {std::pair{"99", "20 / 20"}, {"abc", "1 / 20"}}) {
        stepper.LevelNumberChanged(typed);
        EXPECT_EQ(stepper.GetObject().Find("Number")->RequireComponent<Engine::Text>().GetText(),
                  shown);
    }
    // From level 1 the previous button goes round to the last level. The extra 5 seconds show that
    // the booster choice does not pass by itself.
    Play("tap previousButton\ntap loadButton\nuntil SelectBoosterScreenData 20\nwait 5");
    EXPECT_EQ(LoadedScene(), "subway_5");
    Play("expect state == SelectPowerUpState");
}

TEST_F(DeveloperPanelsTest, AMatchThatIsLeftForAnotherLevelTakesItsTimerWithIt) {
    Play("play 1 1 hunter");
    auto& timer = Engine::Services().Resolve<CountdownTimer>("GameplayTimer");
    bool hasRunOut = false;
    timer.OnFinished.Subscribe(&timer, [&] { hasRunOut = true; });
    // Set to 2, less than the 3 seconds waited in the next level, so a timer that outlived its
    // match would have run out by the check.
    timer.Activate(2, [](int) { return ""; });

    Add("level_select").RequireComponent<LevelSelect>().Load();
    Play("until SelectBoosterScreenData 20\nwait 3\nexpect state == SelectPowerUpState");
    EXPECT_FALSE(hasRunOut);
}

TEST_F(DeveloperPanelsTest, TheCheatsWorkButTheirPanelDestroysItselfOnWaking) {
    // Spawned inactive, the panel has not woken yet, so its buttons can still be used by calling
    // OnClick directly.
    const Engine::Handle<Engine::SceneObject> panel =
        Spawn(R"({"template": "templates/developer/cheats_panel.json", "active": false})");
    const double coins = Session().Status()["coins"].AsNumber();
    panel->Find("AddCoins")->RequireComponent<Engine::PlainButton>().OnClick();
    EXPECT_EQ(Session().Status()["coins"].AsNumber(), coins + 1000);
    panel->Find("UnlockAllLevels")->RequireComponent<Engine::PlainButton>().OnClick();
    EXPECT_TRUE(Service<ChaptersLevelsDataHolder>().IsChapterUnlocked(3));

    panel->SetActive(true);
    RunFrames();
    // The handle turns false once its object is destroyed, which makes it usable here where a
    // plain reference would not be.
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace Game
