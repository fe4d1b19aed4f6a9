/*
 * Checks buttons, the toggle switch, saved settings and consumable counters. The tests drive them
 * with touches, direct calls or service events, and read the clicks, positions or stored values
 * that result.
 */
#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "ui/controls/ads_button.h"
#include "ui/controls/toggle_switch.h"
#include "ui/settings/settings_controller.h"
#include "ui/ui_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonClicksOnReleaseUnlessTheFingerHasLeftIt) {
    int clicks = 0;
    Add(R"({"template": "templates/ui/widgets/button.json"})");
    Named<Button>("Button").SetClickHandler([&] { ++clicks; });

    // The press starts on the button but ends in the corner, so neither a click nor a vibration
    // may follow.
    Down(Middle);
    Move({10, 10});
    Up({10, 10});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(vibrations.played.empty());

    Down(Middle);
    EXPECT_EQ(clicks, 0);
    Up(Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(vibrations.played, ElementsAre(Engine::HapticPreset::LightImpact));
}

TEST_F(ControlsTest, AnAdButtonIsLockedWhileThereIsNoAdAlsoWhenShownAgain) {
    int clicks = 0;
    Engine::SceneObject& object = Add(R"({"template": "templates/ui/widgets/ad_button.json"})");
    AdsButton& button = object.RequireComponent<AdsButton>();
    button.SetClickHandler([&] { ++clicks; });
    button.Initialize();
    // Hiding and showing must not lose the lock, neither for clicks nor in the animator's state.
    object.SetActive(false);
    object.SetActive(true);
    Tap(Middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(object.RequireComponent<Engine::Animator>().CurrentState().id,
              ButtonAnimatorHash::Disabled);

    // Availability alone unlocks the button; Initialize is not called again.
    ads.SetAvailable(true);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ASwitchThatIsTappedAgainTurnsBackFromWhereItIs) {
    Add(R"({"template": "templates/ui/kit/panel.json", "name": "Switch",
        "components": {"ToggleSwitch": {"duration": 1, "handleMoveBounds": {"min": -50, "max": 50},
                                        "backgroundImage": ".", "handleImage": "Icon"}},
        "children": [{"template": "templates/ui/kit/icon.json"}]})");
    std::vector<bool> values;
    Named<ToggleSwitch>("Switch").AddListener(*this, [&](bool isOn) { values.push_back(isOn); });
    const auto handleX = [&] { return Find("Icon").GetTransform().LocalPosition().x; };

    Tap(Middle);
    RunSeconds(0.25);
    const float midway = handleX();
    EXPECT_GT(midway, -45.0f);
    EXPECT_LT(midway, 10.0f);
    Tap(Middle);
    // The duration is 1 s, yet the handle must be back at -50 after 0.6 s, so the way back may not
    // take the full time.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(handleX(), -50.0f);
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(ControlsTest, SettingsAreSavedFromTheFirstChangeOnAndAppliedAtStart) {
    AudioController& audio = Services().Resolve<AudioController>();
    SettingsController settings(vibrations, audio);
    settings.Initialize();
    // Initialize alone stores nothing. The first change then stores the whole set, unchanged
    // values included.
    EXPECT_FALSE(Engine::Preferences::Get().HasKey("SettingsData"));
    settings.SwitchVibrations();
    EXPECT_EQ(Engine::Preferences::Get().GetString("SettingsData"),
              R"({"soundOn":true,"vibrationOn":false,"sensitivity":0.5})");
    settings.SwitchSound();

    // Both are turned on by hand, so that it takes the stored values to turn them off again
    // through the second controller.
    vibrations.isActive = true;
    audio.UpdateSound(true);
    SettingsController(vibrations, audio).Initialize();
    EXPECT_FALSE(vibrations.isActive);
    EXPECT_FALSE(audio.AudioInfo().SoundOn);
}

TEST_F(ControlsTest, ACounterStartsWithTheLastTotalOfItsTypeAndFollowsUntilUnregistered) {
    auto& counters = Services().Resolve<IConsumableCounterService>();
    // The total arrives before the view exists, so the service must have kept it for the counter
    // to start at 30.
    consumables.ValueChanged.Execute({ConsumableType::Coins, 30});
    auto& view = Add(R"({"template": "templates/ui/widgets/coin_counter.json"})")
                     .RequireComponent<ConsumableCounterView>();
    counters.Register(view);
    // Registering twice must do no harm: the single Unregister below is enough to stop the
    // updates.
    counters.Register(view);
    consumables.ValueChanged.Execute({ConsumableType::Key, 4});
    EXPECT_EQ(view.Value(), "30");

    // The second total comes two frames after the first, while the view is still enlarged. The
    // scale must nevertheless return to exactly one and not build up.
    for (const int total : {31, 32}) {
        consumables.ValueChanged.Execute({ConsumableType::Coins, total});
        RunFrames(2);
        EXPECT_GT(view.ValueTextTransform().LocalScale().x, 1.1f);
    }
    RunSeconds(0.2);
    EXPECT_EQ(view.ValueTextTransform().LocalScale(), Vec3::One);

    counters.Unregister(view);
    consumables.ValueChanged.Execute({ConsumableType::Coins, 99});
    EXPECT_EQ(view.Value(), "32");
    EXPECT_FALSE(counters.TrySetup(view, {}));
}

}  // namespace
}  // namespace Game
