/*
 * Runs the audio controller with the game's own audio template and settings, and checks which
 * clips play, how loud the mix is and what is stored. Install builds the controller through the
 * installer and the services, as a start of the game needs it, and can be repeated after a
 * restart. Most tests compare the names of the playing clips; loudness is measured by rendering
 * through a loopback device.
 */
#include "flow/audio/audio_controller.h"

#include <algorithm>
#include <cmath>

#include "app/game_types.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/preferences.h"
#include "engine/scene/installer.h"
#include "flow/audio/audio_mixer_controller.h"
#include "flow/audio/audio_source_pool.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::LoadAsset;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioControllerTest : public Testing::EngineTest {
protected:
    AudioControllerTest() { Install(); }

    // The types come first because the template names them, and the bindings have to be in place
    // before the services start. The handle is fetched last and again on each call, as a restart
    // leaves the old one without its controller.
    void Install() {
        RegisterGameTypes(Engine::TypeTable::Get());
        Engine::SceneObject& root = Engine::Template("templates/main/audio.json").Instantiate();
        root.RequireComponent<Engine::Installer>().InstallBindings(Services());
        Services().Start();
        _audio = AudioController::Instance();
    }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto& clip : Engine::AudioSystem::Get().PlayingClips()) {
            names.push_back(clip->Name());
        }
        return names;
    }

    /// The largest sample in the first tenth of a second of a one-shot.
    float PeakOfAOneShot() {
        auto owned = Engine::AudioDevice::OpenLoopback();
        // The reference is taken before ownership moves to the audio system and is used only until
        // the device is replaced below.
        Engine::AudioDevice& device = *owned;
        Engine::AudioSystem::Get().SetDevice(std::move(owned));
        _audio->PlayOneShot(AudioType::Coin);
        RunFrames();
        float peak = 0.0f;
        // The sample rate divided by ten is the number of samples in a tenth of a second.
        for (const auto sample : device.Render(Engine::AudioDevice::LoopbackSampleRate / 10)) {
            peak = std::max(peak, std::abs(sample.left));
        }
        Engine::AudioSystem::Get().SetDevice(nullptr);
        return peak;
    }

    Engine::Handle<AudioController> _audio;
};

TEST_F(AudioControllerTest, EveryTypeHasClipsAndRepeatedOnesHaveSeveral) {
    for (const AudioType type : Engine::EnumValues<AudioType>()) {
        const AudioSourceUnit* unit = _audio->GetSettingUnit(type);
        // An assertion and not an expectation, so a missing unit ends the test before the loop
        // below reads through its pointer.
        ASSERT_TRUE(unit && !unit->Clip.empty()) << Engine::EnumName(type);
    }
    using enum AudioType;
    for (const auto type : {Steps1, StepsRun1, StepsWater2, StepsRunWater2, HunterSteps, Breath}) {
        EXPECT_GE(_audio->GetSettingUnit(type)->Clip.size(), 2u) << Engine::EnumName(type);
    }
}

TEST_F(AudioControllerTest, OneShotPlayersGoBackToThePoolEvenWhileTimeStandsStill) {
    const auto players = [&](Engine::Search search) {
        return _audio->GetComponentsInChildren<AudioSourceProvider>(search).size();
    };
    const auto playMany = [&] {
        for (int i = 0; i < 20; ++i) {
            _audio->PlayOneShot(AudioType::Coin);
        }
    };
    Engine::Time::SetScale(0.0f);
    playMany();
    // The sounds run on although game time stands still: after 0.5 s the 20 are still heard, and
    // after 1.1 s their players are back in the pool.
    RunSeconds(0.5);
    EXPECT_EQ(Playing().size(), 20u);
    const std::size_t made = players(Engine::Search::IncludeInactive);
    RunSeconds(0.6);
    EXPECT_EQ(players(Engine::Search::ActiveOnly), 0u);

    playMany();
    EXPECT_EQ(Playing().size(), 20u);
    // The second batch must reuse the players of the first, so the total, idle ones included, does
    // not grow.
    EXPECT_EQ(players(Engine::Search::IncludeInactive), made);
}

TEST_F(AudioControllerTest, AMissingTypeIsLoggedAndPlaysNothing) {
    // Starts the loop while its setting still exists, so that stopping it later has to work
    // without one.
    _audio->PlayScanner(true);
    // Empties the settings object that the controller reads too, so its later lookups find
    // nothing.
    LoadAsset<AudioSettings>("configs/audio/audio_settings.json")->Units.clear();
    _audio->PlayOneShot(AudioType::Win);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Audio with type Win didn't find in settings"));
    _audio->PlayScanner(false);
    _audio->PlayTimerSound(true);
    _audio->PlayCoinsGet(true);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioControllerTest, TheScannerLoopsUntilItsFinishingSound) {
    _audio->PlayScanner(true);
    // Long enough to show that the loop goes on; the finishing sound then takes its place at once
    // and ends by itself.
    RunSeconds(5.0);
    EXPECT_THAT(Playing(), ElementsAre("scanner"));
    _audio->PlayScanner(false);
    EXPECT_THAT(Playing(), ElementsAre("scanner_done"));
    RunSeconds(2.0);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioControllerTest, AChapterReplacesAllTracks) {
    const auto& music = _audio->GetObject().Find("Music")->RequireComponent<AudioSource>();
    const auto mall = LoadAsset<AudioClip>("sounds/music/mall.ogg");
    const auto subway = LoadAsset<AudioClip>("sounds/music/subway.ogg");
    _audio->SetBackgroundMusic({{mall, 0.75f}, {subway, 0.1f}, {mall, 0.1f}});
    // Mall was given twice but is heard once.
    EXPECT_THAT(Playing(), ElementsAre("mall", "subway"));

    _audio->SetBackgroundMusic({{subway, 0.0f}});
    _audio->PlayBackgroundMusic();
    EXPECT_THAT(Playing(), ElementsAre("subway"));
    // A track volume of 0 does not silence the source, which still reads the 0.75 given with the
    // earlier first track.
    EXPECT_EQ(music.Volume(), 0.75f);
}

TEST_F(AudioControllerTest, TheSoundSwitchSilencesTheMixAndSurvivesARestart) {
    EXPECT_GT(PeakOfAOneShot(), 0.05f);
    _audio->UpdateSound(false);
    EXPECT_LT(PeakOfAOneShot(), 1e-5f);
    // The switch is stored as soon as it changes, which is what the new controller relies on after
    // the restart.
    EXPECT_EQ(Engine::Preferences::Get().GetString("Info"),
              R"({"SoundOn":false,"MusicOn":true,"TapticOn":true})");

    Restart();
    Install();
    EXPECT_LT(PeakOfAOneShot(), 1e-5f);
    _audio->UpdateSound(true);
    EXPECT_GT(PeakOfAOneShot(), 0.05f);
}

TEST_F(AudioControllerTest, AMixerWithoutAMasterGroupFailsWhenThatIsAskedFor) {
    Engine::Content::Get().Add("odd.json",
                               R"({"groups": [{"name": "All", "volumeParameter": "Volume"}]})");
    // Construction must succeed without the group, since it stands outside the checked call; the
    // error belongs to the request for it.
    const AudioMixerController odd(*LoadAsset<Engine::AudioMixer>("odd.json"), *_audio);
    EXPECT_EQ(Testing::ErrorOf([&] { odd.GetMasterGroup(); }), "Master group not found");
}

TEST_F(AudioControllerTest, AnAdapterGivesItsSourceASoundOfItsType) {
    const auto& source = Spawn(R"({"components": {
        "AudioSource": {}, "AudioSourceAdapter": {"Type": "Radio", "playOnStart": true}}})")
                             .RequireComponent<AudioSource>();
    // The adapter plays on its start, which needs a frame to run.
    RunFrames();
    EXPECT_THAT(Playing(), ElementsAre("radio"));
    EXPECT_EQ(source.Volume(), _audio->GetSettingUnit(AudioType::Radio)->Volume);
}

}  // namespace
}  // namespace Game
