/*
 * Changes sound, vibration and sensitivity in the settings window, relaunches the game and checks
 * that the changes were kept.
 */
#include "engine/platform/haptics.h"
#include "play/game_test.h"
#include "playtest/controls.h"
#include "ui/settings/settings_controller.h"

namespace Game {
namespace {

using SettingsTest = Testing::GameTest;

TEST_F(SettingsTest, ChangesTakeEffectAtOnceAndSurviveARestart) {
    Play("lobby\n tap settingsButton\n wait 1\n tap soundToggle\n tap vibrationToggle");
    Fingers().Drag(Playtest::FindTouchPoint("inputFillBar").value(), {-80, 0}, 5);
    const float sensitivity = Service<SettingsController>().Sensitivity();
    EXPECT_LT(sensitivity, 0.3f);
    EXPECT_FALSE(Service<AudioController>().AudioInfo().SoundOn);

    Relaunch();
    int vibrations = 0;
    // Subscribes before the first tap, so that a vibration on the way to the settings counts too.
    Engine::Haptics::Get().OnPlayed.Subscribe(this, [&] { ++vibrations; });
    Play("lobby\n wait 1\n tap settingsButton\n wait 1");
    EXPECT_EQ(Service<SettingsController>().Sensitivity(), sensitivity);
    EXPECT_FALSE(Service<AudioController>().AudioInfo().SoundOn);
    EXPECT_EQ(vibrations, 0);

    // With vibration back on the same counter must rise, which shows that the zero above was not a
    // dead subscription.
    Play("tap vibrationToggle\n tap closeButton\n wait 1\n tap settingsButton");
    EXPECT_GT(vibrations, 0);
}

}  // namespace
}  // namespace Game
