/*
 * Exercises what a unit's surroundings set off: trigger volumes, step sounds and the screen
 * effects around the player. Units are moved by SetPosition, and steps or frames must run before
 * the outcome is read, since overlaps and effects are brought up to date there. The effect test is
 * one long sequence in which each expectation builds on the state left by those before.
 */
#include "engine/audio/audio_system.h"
#include "flow/audio/audio_controller.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/post_processing/post_processing_config.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/sounds/unit_sound_service.h"
#include "units/status/unit_invisible_service.h"
#include "units/units_test.h"

namespace Game {
namespace {

using SurroundingsTest = Testing::UnitsTest;

TEST_F(SurroundingsTest, OnlyThePlayerSetsOffTheFinish) {
    Services().Bind<GameplayEvents>();
    int entries = 0;
    Get<GameplayEvents>().HiddenRoomEntered.Subscribe(this, [&] { ++entries; });
    Spawn(R"({"position": [0, 1, 5], "layer": "Trigger", "components": {
        "BoxCollider": {"size": [4, 2, 2], "isTrigger": true}, "FinishTrigger": {}}})");
    const UnitId player = AddPlayer(GameMode::Victim);
    // Inside the box, which spans x from -2 to 2 and z from 4 to 6, while the player still waits
    // at the origin.
    AddVictim({1, 0, 5});
    RunSeconds(0.1);
    EXPECT_EQ(entries, 0);
    Get<IUnitNavigationService>().SetPosition(player, {-1, 0, 5});
    RunSeconds(0.1);
    EXPECT_EQ(entries, 1);
}

TEST_F(SurroundingsTest, StepsSplashOnlyInWater) {
    Spawn(R"({"position": [0, 1, 5], "layer": "Trigger", "components": {
        "BoxCollider": {"size": [4, 2, 2], "isTrigger": true}, "WaterTrigger": {}}})");
    const UnitId player = AddPlayer(GameMode::Victim);
    // Water comes first, so the dry pass also shows that leaving the trigger ends the splashing.
    for (const auto& [z, type] :
         {std::pair{5.0f, AudioType::StepsWater2}, {0.0f, AudioType::Steps1}}) {
        Get<IUnitNavigationService>().SetPosition(player, {0, 0, z});
        // Lets the clip of the pass before run out; a clip still playing would end the loop below
        // at 0 ticks.
        RunSeconds(2.0);
        int ticks = 0;
        for (; ticks < 100 && Engine::AudioSystem::Get().PlayingClips().empty(); ++ticks) {
            RunStep();
            Get<IUnitSoundService>().TryPlayStepSound(player, 1.0f);
        }
        // The first 14 calls stay silent and the 15th starts a clip. Without a sound the loop
        // would stop at 100 and fail here.
        EXPECT_EQ(ticks, 15);
        EXPECT_THAT(Engine::AudioSystem::Get().PlayingClips(),
                    testing::IsSubsetOf(Get<AudioController>().GetSettingUnit(type)->Clip));
    }
}

TEST_F(SurroundingsTest, TheVignetteTellsOfTheHunterInvisibilityAndTheEndOfTime) {
    const auto config = Engine::LoadAsset<PostProcessingConfig>(
        "configs/post_processing/post_processing_config.json");
    const VignetteRangeSettings& near = config->HunterNearSettings;
    const VignetteRangeSettings& invisible = config->InvisibilitySettings;
    const VignetteRangeSettings& danger = config->LowHealthSettings;
    // Two effects at once are expected to show the mean of their red channels.
    const auto red = [](const VignetteRangeSettings& a, const VignetteRangeSettings& b) {
        return (a.color.r + b.color.r) / 2;
    };
    auto& post = Get<IPostProcessorService>();
    const auto expect = [&](float intensity, int redChannel) {
        RunFrames();
        const auto& vignette = *post.TryGetVolumeComponent<Engine::Vignette>();
        EXPECT_NEAR(vignette.intensity, intensity, 1e-4f);
        EXPECT_EQ(Rgba32::From(vignette.color).r, redChannel);
    };
    const UnitId player = AddPlayer(GameMode::Victim);
    const UnitId hunter = AddHunter({0, 0, 6});
    post.SetGameplayProfile();
    post.Enable();
    // At 6 m the hunter is inside the fixture's activation range of 2 to 10 m, so its settings
    // alone give strength and colour.
    expect(near.intensity.Get(2.0f / 3.0f), near.color.r);
    post.SelectedByHunter();
    expect(near.intensity.Get(2.0f / 3.0f), red(near, danger));
    Get<IUnitNavigationService>().SetPosition(hunter, {0, 0, 10});
    // 10 m is the outer end of that range: the hunter adds nothing, and only the colour of being
    // selected remains.
    expect(0.0f, danger.color.r);
    post.DeselectedByHunter();
    Get<IUnitInvisibleService>().AddInvisibleSource(this, player);
    expect(invisible.intensity.max, invisible.color.r);

    post.SetDeathProfile();
    // Invisibility is still on, so the stronger of the two intensities counts, not their sum,
    // while the colours mix.
    expect(std::max(invisible.intensity.max, danger.intensity.min), red(invisible, danger));
    RunSeconds(1.1);
    EXPECT_EQ(post.TryGetVolumeComponent<Engine::ColorAdjustments>()->saturation, -100.0f);
    post.Disable();
    EXPECT_EQ(CountOf<Engine::Volume>(), 0);
}

}  // namespace
}  // namespace Game
