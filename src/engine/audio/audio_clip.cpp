#include "engine/audio/audio_clip.h"

#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/scene/content.h"

namespace Engine {
namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

Decoder OpenDecoder(const std::string& bytes) {
    int error = 0;
    return {stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   int(bytes.size()), &error, nullptr),
            &stb_vorbis_close};
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const std::string& path) {
    return std::make_shared<AudioClip>(path, Content::Get().Read(path));
}

AudioClip::AudioClip(const std::string& path, std::string bytes)
    : _name(FileStem(path)), _bytes(std::move(bytes)) {
    if (const Decoder decoder = OpenDecoder(_bytes)) {
        const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
        _channels = info.channels;
        _sampleRate = int(info.sample_rate);
        _frameCount = int(stb_vorbis_stream_length_in_samples(decoder.get()));
    }
    if (_frameCount <= 0 || _sampleRate <= 0 || _channels > 2) {
        throw DataError("expected a mono or stereo Ogg Vorbis sound").At(path);
    }
}

std::vector<std::int16_t> AudioClip::Decode() const {
    std::vector<std::int16_t> samples(std::size_t(_frameCount) * std::size_t(_channels));
    if (const Decoder decoder = OpenDecoder(_bytes)) {
        stb_vorbis_get_samples_short_interleaved(decoder.get(), _channels, samples.data(),
                                                 int(samples.size()));
    }
    return samples;
}

}  // namespace Engine
