/*
 * Checks which haptic requests are really played, by recording what the engine's haptics report.
 * Requests come straight from the vibrations service or from a feedback component, which reaches
 * the service through a manager on the same event channel.
 */
#include "flow/flow_types.h"
#include "flow/haptics/haptic_feedback.h"
#include "flow/haptics/vibrations_service.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Engine::HapticPreset;
using testing::ElementsAre;

class HapticsTest : public Testing::EngineTest {
protected:
    HapticsTest() {
        RegisterFlowTypes(Engine::TypeTable::Get());
        Engine::Haptics::Get().OnPlayed.Subscribe(
            this, [this](HapticPreset preset) { _played.push_back(preset); });
        // Puts a second between the start of the run and the first request of a test.
        RunSeconds(1.0);
    }

    VibrationsService _vibrations;
    std::vector<HapticPreset> _played;
};

TEST_F(HapticsTest, ARequestTooSoonAfterTheLastPlayedOneIsDropped) {
    _vibrations.Vibrate(HapticPreset::LightImpact);
    RunSeconds(0.15);
    // Dropped, as it comes 0.15 s after the last played one. The next comes 0.15 s after this one
    // but 0.3 s after the first and is played, so a dropped request does not prolong the wait.
    _vibrations.Vibrate(HapticPreset::HeavyImpact);
    RunSeconds(0.15);
    _vibrations.Vibrate(HapticPreset::MediumImpact);
    EXPECT_THAT(_played, ElementsAre(HapticPreset::LightImpact, HapticPreset::MediumImpact));
}

TEST_F(HapticsTest, AFeedbackNeedsAManagerAndObeysTheSwitch) {
    Engine::Content::Get().Add("channel.json", "{}");
    const auto& feedback = Spawn(R"({"components":
        {"HapticFeedback": {"type": "Success", "eventChannel": "channel.json"}}})")
                               .RequireComponent<HapticFeedback>();
    feedback.Call();
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("nobody picked it up")));

    Spawn(R"({"components": {"HapticsManager": {"eventChannel": "channel.json"}}})");
    // No time passes from here on. The last call still plays, so requests refused by the switch do
    // not start the wait either.
    _vibrations.SetVibrationActive(false);
    feedback.Call();
    _vibrations.Vibrate(HapticPreset::LightImpact);
    _vibrations.SetVibrationActive(true);
    feedback.Call();
    EXPECT_THAT(_played, ElementsAre(HapticPreset::Success));
}

}  // namespace
}  // namespace Game
