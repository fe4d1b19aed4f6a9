#include "engine/audio/audio_device.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine {
namespace {

constexpr int VoiceCount = 64;
/// Longer than one block of the mixer, which ramps a voice's gain over a block.
constexpr float ReleaseSeconds = 0.06f;
/// Decoding a longer clip would hold up the frame, so another thread does it.
constexpr float LongClipSeconds = 0.5f;
/// A longer one takes megabytes, and stays decoded only until the next of its kind is wanted.
constexpr float MusicSeconds = 20.0f;

struct FadingVoice {
    ALuint source;
    float secondsLeft;
};

ALuint MakeBuffer(const Asset<AudioClip>& clip) {
    const std::vector<std::int16_t> samples = clip->Decode();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), ALsizei(samples.size() * sizeof(std::int16_t)),
                 clip->SampleRate());
    return buffer;
}

}  // namespace

struct AudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
    std::vector<ALuint> sources;
    std::vector<ALuint> freeSources;
    std::vector<FadingVoice> fading;
    std::map<Asset<AudioClip>, std::shared_future<ALuint>> buffers;

    ~State() {
        if (context) {
            alDeleteSources(ALsizei(sources.size()), sources.data());
            for (const auto& [clip, buffer] : buffers) {
                alDeleteBuffers(1, &buffer.get());
            }
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }

    bool CreateContext(const ALCint* attributes) {
        context = device ? alcCreateContext(device, attributes) : nullptr;
        if (!context || !alcMakeContextCurrent(context)) {
            return false;
        }
        alDistanceModel(AL_NONE);  // A voice's gain already holds its distance.
        std::vector<ALuint> made(VoiceCount);
        alGenSources(VoiceCount, made.data());
        if (alGetError() != AL_NO_ERROR) {
            return false;
        }
        sources = freeSources = made;
        return true;
    }

    static bool IsPending(const std::shared_future<ALuint>& buffer) {
        return buffer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    }

    bool IsInUse(ALuint buffer) const {
        return std::ranges::any_of(sources, [buffer](ALuint source) {
            ALint attached = 0;
            alGetSourcei(source, AL_BUFFER, &attached);
            return ALuint(attached) == buffer;
        });
    }

    void ForgetSilentMusic() {
        std::erase_if(buffers, [this](const auto& entry) {
            const auto& [clip, buffer] = entry;
            if (clip->Length() <= MusicSeconds || !buffer.valid() || IsPending(buffer) ||
                IsInUse(buffer.get())) {
                return false;
            }
            alDeleteBuffers(1, &buffer.get());
            return true;
        });
    }

    /// 0 until the clip is decoded.
    ALuint BufferOf(const Asset<AudioClip>& clip) {
        std::shared_future<ALuint>& buffer = buffers[clip];
        if (!buffer.valid()) {
            if (clip->Length() > MusicSeconds) {
                ForgetSilentMusic();
            }
            const bool isInBackground = !isLoopback && clip->Length() > LongClipSeconds;
            buffer = std::async(isInBackground ? std::launch::async : std::launch::deferred,
                                MakeBuffer, clip);
        }
        return IsPending(buffer) ? 0 : buffer.get();
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (!state->CreateContext(nullptr)) {
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    constexpr ALCint Attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, LoopbackSampleRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        0};
    // clang-format on
    auto state = std::make_unique<State>();
    state->device = alcLoopbackOpenDeviceSOFT(nullptr);
    state->isLoopback = true;
    if (!state->CreateContext(Attributes)) {
        throw std::runtime_error("The loopback sound device cannot be opened");
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

AudioDevice::AudioDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}

AudioDevice::~AudioDevice() = default;

std::optional<AudioDevice::VoiceId> AudioDevice::Start(const Asset<AudioClip>& clip, float offset,
                                                       const VoiceSettings& settings) {
    const ALuint buffer = _state->BufferOf(clip);
    if (!buffer || _state->freeSources.empty()) {
        return std::nullopt;
    }
    const ALuint source = _state->freeSources.back();
    _state->freeSources.pop_back();
    alSourcei(source, AL_BUFFER, ALint(buffer));
    alSourcef(source, AL_SEC_OFFSET, offset);
    Adjust(VoiceId(source), settings);
    alSourcePlay(source);
    return VoiceId(source);
}

void AudioDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    const auto source = ALuint(voice);
    const Vec3 direction = settings.direction.Normalized();
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcei(source, AL_LOOPING, settings.loops);
    // The mixer's listener stays at the origin, looking down -z.
    alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
}

void AudioDevice::Release(VoiceId voice) {
    alSourcef(ALuint(voice), AL_GAIN, 0.0f);
    _state->fading.push_back({ALuint(voice), ReleaseSeconds});
}

void AudioDevice::Update(float seconds) {
    const auto hasFaded = [](const FadingVoice& voice) { return voice.secondsLeft <= 0.0f; };
    for (const FadingVoice& voice : _state->fading) {
        if (hasFaded(voice)) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, 0);
            _state->freeSources.push_back(voice.source);
        }
    }
    std::erase_if(_state->fading, hasFaded);
    for (FadingVoice& voice : _state->fading) {
        voice.secondsLeft -= seconds;
    }
}

void AudioDevice::SetPaused(bool isPaused) {
    for (const ALuint source : _state->sources) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (isPaused && state == AL_PLAYING) {
            alSourcePause(source);
        } else if (!isPaused && state == AL_PAUSED) {
            alSourcePlay(source);
        }
    }
    if (!_state->isLoopback) {
        // Or it would go on mixing silence.
        (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_state->device);
    }
}

std::vector<AudioDevice::StereoSample> AudioDevice::Render(int count) {
    if (!_state->isLoopback) {
        throw std::logic_error("Only a loopback device renders on request");
    }
    std::vector<StereoSample> samples(std::size_t(count), StereoSample{});
    alcRenderSamplesSOFT(_state->device, samples.data(), count);
    return samples;
}

}  // namespace Engine
