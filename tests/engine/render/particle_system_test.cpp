/*
 * Plays particle effects spawned from JSON for a set stretch of time, then checks particle counts,
 * bounds or pixels. The expected counts follow from rate, burst, duration and lifetime, so a
 * changed number in the JSON also shifts the waiting times.
 */
#include "engine/render/particle_system.h"

#include "support/picture_test.h"

namespace Engine {
namespace {

using ParticleSystemTest = Testing::PictureTest;

TEST_F(ParticleSystemTest, AnEffectRunsOnceWithItsChildrenAndCanBePlayedAgain) {
    SceneObject& effect = Spawn(R"({
        "components": {"ParticleSystem": {"duration": 0.5, "burst": 10, "lifetime": 1}},
        "children": [{"name": "Trail", "components": {"ParticleSystem": {"duration": 0.5, "rate": 41, "lifetime": 1}}}]})");
    ParticleSystem& burst = effect.RequireComponent<ParticleSystem>();
    const ParticleSystem& trail = effect.Find("Trail")->RequireComponent<ParticleSystem>();
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.8);
        EXPECT_EQ(burst.ParticleCount(), 10);
        // 41 a second for 0.5 s makes 20.5, so 20 whole particles, well off a rounding edge. At
        // 0.8 s none has outlived its 1 s.
        EXPECT_EQ(trail.ParticleCount(), 20);
        RunSeconds(1.0);
        EXPECT_FALSE(burst.IsPlaying() || trail.IsPlaying());
        // Rewinds and plays the parent alone; the second round then expects the trail to have
        // restarted with it.
        burst.SetTime(0.0f);
        burst.Play();
    }
    RunFrames();
    effect.SetActive(false);
    EXPECT_EQ(burst.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ALoopStartsWarmKeepsItsLimitAndStandsStillWithGameTime) {
    ParticleSystem& system = Spawn(R"({"components": {"ParticleSystem":
        {"loop": true, "prewarm": true, "rate": 100, "lifetime": 2, "maxParticles": 50}}})")
                                 .RequireComponent<ParticleSystem>();
    RunFrames();
    // Rate times lifetime would give 200, so the limit decides.
    EXPECT_NEAR(system.ParticleCount(), 50, 2);
    Time::SetScale(0.0f);
    const Vec3 top = system.WorldBounds().max;
    RunFrames(10);
    EXPECT_EQ(system.WorldBounds().max, top);
    Time::SetScale(1.0f);
    system.Stop();
    RunSeconds(2.1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ABurstAppearsWhereTheEffectWasPutInTheColourItWasGiven) {
    Spawn(R"({"components": {"Camera": {}, "Environment": {"fogColor": "#000000"}}})");
    ParticleSystem& system = Spawn(R"({"components": {"ParticleSystem":
        {"burst": 3, "speed": 0, "gravity": 8, "size": 0.6, "lifetime": 5}}})")
                                 .RequireComponent<ParticleSystem>();
    system.GetTransform().SetPosition({1, 1, 3});
    system.SetStartColor({0, 1, 0});
    RunSeconds(0.5);
    Draw();
    // Gravity 8 pulls the particles down by 8 * 0.5 * 0.5 / 2 = 1 m in half a second, from y = 1
    // to y = 0.
    EXPECT_THAT(PixelOn({1, 0, 3}), Testing::IsColor(0, 255, 0));
    EXPECT_THAT(PixelOn({1, 1, 3}), Testing::IsColor(0, 0, 0));
}

}  // namespace
}  // namespace Engine
