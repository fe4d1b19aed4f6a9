#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace Engine {

/// Mixes voices into the speakers, or into memory. One is open at a time. A clip of more than two
/// seconds is decoded as it plays, for the speakers on another thread; a shorter one once, and
/// kept.
class AudioDevice {
public:
    enum class VoiceId : unsigned {};

    struct VoiceSettings {
        float gain = 1.0f;
        bool loops = false;
        Vec3 direction = Vec3::Forward;  ///< As the listener sees it. Stereo clips ignore it.

        bool operator==(const VoiceSettings&) const = default;
    };

    struct StereoSample {
        float left;
        float right;
    };

    static constexpr int LoopbackSampleRate = 44100;

    /// Null if there is no sound device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when `Render` asks it to.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();

    /// Starts `offset` seconds into the clip. Empty while all voices are busy or a long clip is
    /// still being decoded: ask again in the next frame.
    std::optional<VoiceId> Start(const Asset<AudioClip>& clip, float offset,
                                 const VoiceSettings& settings);
    void Adjust(VoiceId voice, const VoiceSettings& settings);
    /// Ends a voice without a click. Its id is void from then on.
    void Release(VoiceId voice);
    /// Once a frame: takes back the voices that have faded.
    void Update(float seconds);
    void SetPaused(bool isPaused);

    /// The next `count` samples of a loopback device's mix.
    std::vector<StereoSample> Render(int count);

private:
    struct State;

    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

}  // namespace Engine
