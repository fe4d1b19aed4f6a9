/*
 * Checks playback both as bookkeeping and as sound. The silent tests step game time and ask
 * whether sources and AudioSystem still count a clip as playing, or compare decoded samples. The
 * mixed tests give AudioSystem a loopback device, render its output in step with the game's frames
 * and compare root mean squares. Volume, distance and recovery from a flood are judged as ratios
 * to a level heard earlier in the same test. Timings are reckoned from Hiss lasting 4 s.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

constexpr const char* Hiss = "sounds/repairs/valve_leak.ogg";  // Steady for its 4 s.
constexpr const char* Coin = "sounds/interface/coin_1.ogg";

// The extra fields are pasted straight behind the clip's closing quote, so they must be empty or
// begin with a comma.
AudioSource& SpawnSource(const std::string& moreFields = "") {
    const std::string json = R"({"components": {"AudioSource": {"clip": ")" + std::string(Hiss) +
                             '"' + moreFields + "}}}";
    return Testing::EngineTest::Spawn(json).RequireComponent<AudioSource>();
}

using SilentAudioTest = Testing::EngineTest;

TEST_F(SilentAudioTest, PlaysForItsDelayAndLengthWhateverTheTimeScale) {
    AudioSource& source = SpawnSource();
    ASSERT_FLOAT_EQ(source.Clip()->Length(), 4.0f);
    // The source has to keep to unscaled time: at scale 0 it still ends 1 s of delay + 4 s of clip
    // = 5 s after the call, between the checks at 4.9 s and 5.1 s.
    Time::SetScale(0.0f);
    source.PlayDelayed(1.0f);
    RunSeconds(4.9);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, ALoopThatIsSwitchedOffFinishesItsRound) {
    AudioSource& source = SpawnSource(R"(, "loop": true, "playOnAwake": true)");
    // 9 s is 1 s into the third round, which ends at 12 s: the source still plays at 11.9 s and
    // has stopped at 12.1 s.
    RunSeconds(9.0);
    source.SetLoop(false);
    RunSeconds(2.9);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, OneShotsOverlapNeverLoopAndOutliveAChangeOfClip) {
    AudioSource& source = SpawnSource(R"(, "loop": true)");
    const auto coin = LoadAsset<AudioClip>(Coin);
    source.Play();
    // A second Play adds no second voice for the source's own clip, while each PlayOneShot adds
    // one, so three clips are listed and not four.
    source.Play();
    source.PlayOneShot(coin);
    source.PlayOneShot(coin);
    EXPECT_THAT(AudioSystem::Get().PlayingClips(), testing::ElementsAre(source.Clip(), coin, coin));

    // Taking the clip away ends the looping voice at once and lets the coins play out. That they
    // end at all shows that the source's loop flag does not reach them.
    source.SetClip(nullptr);
    EXPECT_THAT(AudioSystem::Get().PlayingClips(), testing::ElementsAre(coin, coin));
    RunSeconds(coin->Length() + 0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, AnInactiveSourceIsStoppedAndStaysSo) {
    AudioSource& source = SpawnSource();
    source.Play();
    source.GetObject().SetActive(false);
    // Play on an inactive object is neither obeyed nor remembered, so switching the object on
    // again starts nothing.
    source.Play();
    source.GetObject().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudioTest, ABrokenFileIsNamed) {
    Content::Get().Add("sounds/broken.ogg", "OggS, but no more");
    EXPECT_THAT(Testing::ErrorOf([] { LoadAsset<AudioClip>("sounds/broken.ogg"); }),
                HasSubstr("sounds/broken.ogg"));
}

TEST_F(SilentAudioTest, AClipReadAgainFromItsFileDecodesAsOneHeldInMemory) {
    // Without a file on disk both clips might be read from memory, and comparing them would prove
    // nothing.
    ASSERT_FALSE(Content::Get().FileOnDisk(Hiss).empty());
    const auto fromFile = LoadAsset<AudioClip>(Hiss);
    const AudioClip held(Hiss, Content::Get().Read(Hiss));
    const std::vector<std::int16_t> whole = held.Decode();
    ASSERT_FALSE(whole.empty());
    EXPECT_TRUE(fromFile->Decode() == whole);

    // As a long clip is played: a block from part of the way in.
    constexpr int From = 30000;
    // Positions count sample frames, while the vectors hold one value per channel: in stereo,
    // frame 30000 begins at value 60000 and 4096 frames fill 8192 values. The clip must be at
    // least 34096 frames long for the comparison with whole.
    AudioClip::Reader fromDisk(*fromFile, From);
    AudioClip::Reader inMemory(held, From);
    std::vector<std::int16_t> read(std::size_t(4096 * held.Channels()));
    std::vector<std::int16_t> expected(read.size());
    ASSERT_EQ(fromDisk.Read(read), inMemory.Read(expected));
    EXPECT_TRUE(read == expected);
    EXPECT_TRUE(std::equal(read.begin(), read.end(), whole.begin() + From * held.Channels()));
}

class MixedAudioTest : public Testing::EngineTest {
protected:
    /// Root mean squares.
    struct Level {
        double left = 0.0;
        double right = 0.0;
        double Sum() const { return left + right; }
    };

    static constexpr double Silence = 1e-5;

    MixedAudioTest() {
        auto device = AudioDevice::OpenLoopback();
        // The raw pointer is taken before the move, since the device is handed over to AudioSystem
        // and this class does not own it.
        _device = device.get();
        AudioSystem::Get().SetDevice(std::move(device));
    }

    // Renders a sixtieth of a second of sound after each game frame, so that both clocks advance
    // together; half a second is 30 frames. The time must round to at least one frame, or the
    // average divides by zero.
    Level Listen(double seconds) {
        constexpr int SamplesPerFrame = AudioDevice::LoopbackSampleRate / 60;
        const int frames = int(std::lround(seconds / FrameTime));
        Level energy;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            for (const auto [left, right] : _device->Render(SamplesPerFrame)) {
                energy.left += left * left;
                energy.right += right * right;
            }
        }
        const int count = frames * SamplesPerFrame;
        return {std::sqrt(energy.left / count), std::sqrt(energy.right / count)};
    }

    /// The level of the clip's first half second, with nothing left over from before.
    Level ListenTo(AudioSource& source) {
        // The tenth of a second after Stop drains the former sound, which would otherwise leak
        // into the measurement.
        source.Stop();
        Listen(0.1);
        source.Play();
        return Listen(0.5);
    }

    AudioDevice* _device;
};

TEST_F(MixedAudioTest, VolumeAndMixerScaleTheSamples) {
    AudioSource& source = SpawnSource();
    const Level full = ListenTo(source);
    EXPECT_GT(full.left, 0.01);
    EXPECT_NEAR(full.right / full.left, 1.0, 0.01);

    source.SetVolume(0.5f);
    EXPECT_NEAR(ListenTo(source).Sum() / full.Sum(), 0.5, 0.01);

    const auto mixer = LoadAsset<AudioMixer>("configs/audio/mixer.json");
    source.SetOutputGroup(mixer->Groups().at(0));
    mixer->SetFloat("Volume", -20.0f);
    // -20 dB is a factor of 10^(-20/20) = 0.1, and the source's own volume of 0.5 is still set:
    // together 0.05 of the full level.
    EXPECT_NEAR(ListenTo(source).Sum() / full.Sum(), 0.05, 0.001);
    mixer->SetFloat("Volume", -80.0f);
    EXPECT_LT(ListenTo(source).Sum(), Silence);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Testing::ErrorOf([&] { mixer->SetFloat("Bass", 0.0f); }), HasSubstr("Bass"));
}

TEST_F(MixedAudioTest, APositionalSoundIsHeardFromWhereItStands) {
    Transform& ears = SceneObject::Create("Ears").AddComponent<AudioListener>().GetTransform();
    AudioSource& source =
        SpawnSource(R"(, "positional": true, "minDistance": 2, "maxDistance": 10)");
    source.GetTransform().SetPosition({2, 0, 0});
    const Level toTheRight = ListenTo(source);
    EXPECT_GT(toTheRight.right, toTheRight.left * 3);

    ears.SetRotation(Quat::Euler(0, 180, 0));
    const Level toTheLeft = ListenTo(source);
    EXPECT_GT(toTheLeft.left, toTheLeft.right * 3);

    // From x = -4 the source at x = 2 is 6 away, halfway between the distances 2 and 10, where a
    // quarter of the near level is expected. From x = -9 it is 11 away, beyond maxDistance.
    ears.SetPosition({-4, 0, 0});
    EXPECT_NEAR(ListenTo(source).left / toTheLeft.left, 0.25, 0.01);
    ears.SetPosition({-9, 0, 0});
    EXPECT_LT(ListenTo(source).Sum(), Silence);
    ears.SetPosition({0, 0, 0});
    // Listen is used here and not ListenTo, because the sound must come back without being started
    // again.
    EXPECT_GT(Listen(0.2).left, 0.01) << "A sound that comes into earshot is heard";
}

TEST_F(MixedAudioTest, ADelayIsSilentAndALoopGoesOnUntilItsObjectIsGone) {
    AudioSource& source = SpawnSource(R"(, "loop": true)");
    source.PlayDelayed(0.5f);
    EXPECT_LT(Listen(0.45).Sum(), Silence);
    // This reaches 4.95 s. The first round ended at 0.5 + 4 = 4.5 s, so what is heard next belongs
    // to the second.
    Listen(4.5);
    EXPECT_GT(Listen(0.1).Sum(), 0.02);
    source.GetObject().Destroy();
    Listen(0.1);
    EXPECT_LT(Listen(0.1).Sum(), Silence);
}

TEST_F(MixedAudioTest, ALongLoopIsDecodedAsItPlaysWithoutAGap) {
    AudioSource& source = SpawnSource(R"(, "loop": true)");
    source.Play();
    Listen(0.1);
    // Nine seconds in one mix: the clip comes round twice, and far more than the blocks that are
    // decoded ahead is played before the next frame.
    const auto samples = _device->Render(9 * AudioDevice::LoopbackSampleRate);
    // Each tenth of a second is measured by itself, 90 in all, because a short gap would vanish in
    // an average over nine seconds.
    constexpr std::size_t Tenth = AudioDevice::LoopbackSampleRate / 10;
    for (std::size_t start = 0; start + Tenth <= samples.size(); start += Tenth) {
        double energy = 0.0;
        for (std::size_t at = start; at < start + Tenth; ++at) {
            energy += samples[at].left * samples[at].left;
        }
        ASSERT_GT(std::sqrt(energy / Tenth), 0.005)
            << "silent after " << double(start) / AudioDevice::LoopbackSampleRate << " s";
    }
}

TEST_F(MixedAudioTest, SoundWaitsWhileTheGameIsPaused) {
    AudioSource& source = SpawnSource();
    ListenTo(source);
    GetRuntime().SetPaused(true);
    // The first 0.05 s may still carry sound from before the pause. The 5 s after it are longer
    // than the rest of the clip, so a sound that ran on unheard would be over by then.
    Listen(0.05);
    EXPECT_LT(Listen(5.0).Sum(), Silence);
    GetRuntime().SetPaused(false);
    // 0.5 s were played before the pause; 3.2 s and 0.2 s more reach 3.9 s, still audible, and the
    // last 0.2 s pass the end at 4 s.
    Listen(3.2);
    EXPECT_GT(Listen(0.2).Sum(), 0.02);
    Listen(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MixedAudioTest, VoicesComeBackAfterAFlood) {
    AudioSource& source = SpawnSource();
    const Level before = ListenTo(source);
    // The coins are all but inaudible, so they matter through their number. If their voices were
    // not given back, the source could not reach its former level afterwards.
    for (int i = 0; i < 300; ++i) {
        source.PlayOneShot(LoadAsset<AudioClip>(Coin), 0.001f);
    }
    Listen(1.5);
    EXPECT_NEAR(ListenTo(source).Sum() / before.Sum(), 1.0, 0.01);
}

}  // namespace
}  // namespace Engine
