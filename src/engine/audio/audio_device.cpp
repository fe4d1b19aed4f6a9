#include "engine/audio/audio_device.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <span>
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
/// A longer clip is decoded as it plays, a few blocks ahead of the mixer, and never kept whole: a
/// minute of music takes 10 MB. Most of the short ones are played again and again, so they are.
constexpr float StreamedSeconds = 2.0f;
/// Frames in a block of a streamed voice: 0.19 s at 44.1 kHz, about 0.3 ms of decoding.
constexpr int BlockFrames = 8192;
/// Blocks queued ahead: 1.1 s, more than a level's bake holds up the frame loop.
constexpr int BlockCount = 6;

struct FadingVoice {
    ALuint source;
    float secondsLeft;
};

/// A voice that plays a clip as it is decoded.
struct Stream {
    Asset<AudioClip> clip;
    AudioClip::Reader reader;
    std::array<ALuint, BlockCount> blocks{};
    std::vector<ALuint> spareBlocks;  ///< Played or never filled.
    bool loops = false;
    /// The next block, being decoded on another thread, which has the reader meanwhile.
    std::future<std::vector<std::int16_t>> next;
};

/// The next block of a stream, or nothing after the end of a clip that does not loop.
std::vector<std::int16_t> ReadBlock(AudioClip::Reader& reader, std::size_t channels, bool loops) {
    std::vector<std::int16_t> samples(std::size_t(BlockFrames) * channels);
    std::size_t frames = 0;
    for (bool isRewound = false; frames < BlockFrames;) {
        const int read = reader.Read(std::span(samples).subspan(frames * channels));
        frames += std::size_t(read);
        if (frames < BlockFrames) {
            // A round that reads nothing after a rewind would go on for ever.
            if (!loops || (isRewound && read == 0)) {
                break;
            }
            reader.Rewind();
            isRewound = true;
        }
    }
    samples.resize(frames * channels);
    return samples;
}

ALenum FormatOf(const AudioClip& clip) {
    return clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

ALuint MakeBuffer(const Asset<AudioClip>& clip) {
    const std::vector<std::int16_t> samples = clip->Decode();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, FormatOf(*clip), samples.data(),
                 ALsizei(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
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
    std::map<Asset<AudioClip>, std::shared_future<ALuint>> buffers;  ///< Of clips played whole.
    std::map<ALuint, Stream> streams;                                ///< By source.
    bool isPaused = false;

    ~State() {
        if (context) {
            alDeleteSources(ALsizei(sources.size()), sources.data());
            for (const auto& [clip, buffer] : buffers) {
                alDeleteBuffers(1, &buffer.get());
            }
            for (auto& [source, stream] : streams) {
                alDeleteBuffers(BlockCount, stream.blocks.data());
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

    /// 0 until the clip is decoded.
    ALuint BufferOf(const Asset<AudioClip>& clip) {
        std::shared_future<ALuint>& buffer = buffers[clip];
        if (!buffer.valid()) {
            const bool isInBackground = !isLoopback && clip->Length() > LongClipSeconds;
            buffer = std::async(isInBackground ? std::launch::async : std::launch::deferred,
                                MakeBuffer, clip);
        }
        return IsPending(buffer) ? 0 : buffer.get();
    }

    /// The voice plays once `Refill` has queued its first blocks.
    Stream& AddStream(ALuint source, const Asset<AudioClip>& clip, float offset) {
        const int frame = int(offset * float(clip->SampleRate()));
        Stream& stream =
            streams.emplace(source, Stream{.clip = clip, .reader = AudioClip::Reader(*clip, frame)})
                .first->second;
        alGenBuffers(BlockCount, stream.blocks.data());
        stream.spareBlocks.assign(stream.blocks.begin(), stream.blocks.end());
        return stream;
    }

    /// Queues the blocks that the mixer has played, filled with what comes next. Starts the voice
    /// again where it ran dry, which only a frame loop held up for a second or more lets happen.
    void Refill(ALuint source, Stream& stream) {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint block = 0;
            alSourceUnqueueBuffers(source, 1, &block);
            stream.spareBlocks.push_back(block);
        }
        while (!stream.spareBlocks.empty() && Fill(stream, stream.spareBlocks.back())) {
            alSourceQueueBuffers(source, 1, &stream.spareBlocks.back());
            stream.spareBlocks.pop_back();
        }
        ALint state = 0;
        ALint queued = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        if ((state == AL_STOPPED || state == AL_INITIAL) && queued > 0 && !isPaused) {
            alSourcePlay(source);
        }
    }

    void RefillAll() {
        for (auto& [source, stream] : streams) {
            Refill(source, stream);
        }
    }

    /// For the speakers, each block after a voice's first is decoded on another thread while
    /// the mixer plays the second of blocks queued before it: decoding on the frame loop cost
    /// more than the rest of the sound together. The first is decoded on the spot, so that the
    /// voice starts at once, and so is every block of a loopback device, which mixes only when
    /// asked. False once a clip that does not loop has been read to its end, or while the next
    /// block is still being decoded.
    bool Fill(Stream& stream, ALuint block) {
        const auto channels = std::size_t(stream.clip->Channels());
        std::vector<std::int16_t> samples;
        if (stream.next.valid()) {
            if (stream.next.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                return false;
            }
            samples = stream.next.get();
        } else if (isLoopback || stream.spareBlocks.size() == BlockCount) {
            samples = ReadBlock(stream.reader, channels, stream.loops);
        } else {
            return false;
        }
        if (samples.empty()) {
            return false;
        }
        alBufferData(block, FormatOf(*stream.clip), samples.data(),
                     ALsizei(samples.size() * sizeof(std::int16_t)), stream.clip->SampleRate());
        if (!isLoopback) {
            DecodeNext(stream);
        }
        return true;
    }

    static void DecodeNext(Stream& stream) {
        stream.next = std::async(std::launch::async, ReadBlock, std::ref(stream.reader),
                                 std::size_t(stream.clip->Channels()), stream.loops);
    }

    /// Once its voice has been stopped.
    void EndStream(ALuint source) {
        if (const auto found = streams.find(source); found != streams.end()) {
            alDeleteBuffers(BlockCount, found->second.blocks.data());
            streams.erase(found);
        }
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // No voice goes through an effect, and the mixer would make room for sends in each of the
    // 256 voices that it keeps: 0.75 MB.
    constexpr ALCint Attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (!state->CreateContext(Attributes)) {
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
        ALC_MAX_AUXILIARY_SENDS, 0,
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
    const bool isStreamed = clip->Length() > StreamedSeconds;
    const ALuint buffer = isStreamed ? 0 : _state->BufferOf(clip);
    if ((!isStreamed && !buffer) || _state->freeSources.empty()) {
        return std::nullopt;
    }
    const ALuint source = _state->freeSources.back();
    _state->freeSources.pop_back();
    if (isStreamed) {
        Stream& stream = _state->AddStream(source, clip, offset);
        Adjust(VoiceId(source), settings);
        _state->Refill(source, stream);
    } else {
        alSourcei(source, AL_BUFFER, ALint(buffer));
        alSourcef(source, AL_SEC_OFFSET, offset);
        Adjust(VoiceId(source), settings);
        alSourcePlay(source);
    }
    return VoiceId(source);
}

void AudioDevice::Adjust(VoiceId voice, const VoiceSettings& settings) {
    const auto source = ALuint(voice);
    const Vec3 direction = settings.direction.Normalized();
    alSourcef(source, AL_GAIN, settings.gain);
    if (const auto stream = _state->streams.find(source); stream != _state->streams.end()) {
        stream->second.loops = settings.loops;  // A queue of blocks must not loop itself.
        alSourcei(source, AL_LOOPING, AL_FALSE);
    } else {
        alSourcei(source, AL_LOOPING, settings.loops);
    }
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
            _state->EndStream(voice.source);
            _state->freeSources.push_back(voice.source);
        }
    }
    std::erase_if(_state->fading, hasFaded);
    for (FadingVoice& voice : _state->fading) {
        voice.secondsLeft -= seconds;
    }
    _state->RefillAll();
}

void AudioDevice::SetPaused(bool isPaused) {
    _state->isPaused = isPaused;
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
    // In pieces no longer than a block, so that no stream runs dry in a long mix.
    for (int done = 0; done < count; done += BlockFrames) {
        _state->RefillAll();
        alcRenderSamplesSOFT(_state->device, samples.data() + done,
                             std::min(BlockFrames, count - done));
    }
    return samples;
}

}  // namespace Engine
