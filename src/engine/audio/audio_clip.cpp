/*
 * Checks Ogg Vorbis data, notes its format and decodes it with stb_vorbis. `Load` hands the bytes
 * to the constructor, which opens a decoder once to learn the channels, sample rate and length.
 * After that a clip is decoded whole by `Decode` or a piece at a time by a `Reader`; each opens a
 * decoder of its own, on the file if `_file` is set and on the kept bytes otherwise.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/platform/files.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads straight from `bytes`, which must outlive it and stay unchanged. The result is
// null if the data cannot be opened.
Decoder OpenDecoder(const std::string& bytes) {
    int error = 0;
    return {stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   int(bytes.size()), &error, nullptr),
            &stb_vorbis_close};
}

/// Reads the file as it decodes, a few kilobytes at a time.
Decoder OpenFileDecoder(const std::string& file) {
    int error = 0;
    return {stb_vorbis_open_filename(file.c_str(), &error, nullptr), &stb_vorbis_close};
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const std::string& path) {
    auto clip = std::make_shared<AudioClip>(path, Content::Get().Read(path));
    // A short clip is decoded once for the device, and a long one as it plays: held here, the
    // files of all sounds took 4 MB.
    if (std::string file = Content::Get().FileOnDisk(path); !file.empty()) {
        clip->_file = std::move(file);
        std::string().swap(clip->_bytes);  // Assigning would keep its room.
    }
    return clip;
}

AudioClip::AudioClip(const std::string& path, std::string bytes)
    : _name(FileStem(path)), _bytes(std::move(bytes)) {
    if (const Decoder decoder = OpenDecoder(_bytes)) {
        const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
        _channels = info.channels;
        _sampleRate = int(info.sample_rate);
        _frameCount = int(stb_vorbis_stream_length_in_samples(decoder.get()));
    }
    // Bytes that cannot be opened leave the counts at 0 and end up here too. Past this check,
    // `Length` does not divide by zero.
    if (_frameCount <= 0 || _sampleRate <= 0 || _channels > 2) {
        throw DataError("expected a mono or stereo Ogg Vorbis sound").At(path);
    }
}

std::vector<std::int16_t> AudioClip::Decode() const {
    // One entry per channel and frame: 1000 stereo frames make 2000. They start at zero, so what
    // cannot be decoded stays silent.
    std::vector<std::int16_t> samples(std::size_t(_frameCount) * std::size_t(_channels));
    // Read whole, it decodes faster than from the file; the file may have gone or changed since.
    const std::string reread = _file.empty() ? std::string() : Files::Read(_file).value_or("");
    if (const Decoder decoder = OpenDecoder(_file.empty() ? _bytes : reread)) {
        stb_vorbis_get_samples_short_interleaved(decoder.get(), _channels, samples.data(),
                                                 int(samples.size()));
    }
    return samples;
}

}  // namespace Engine

namespace Engine {

AudioClip::Reader::Reader(const AudioClip& clip, int frame)
    : _channels(clip._channels),
      _decoder(
          (clip._file.empty() ? OpenDecoder(clip._bytes) : OpenFileDecoder(clip._file)).release(),
          &stb_vorbis_close) {
    if (_decoder && frame > 0) {
        // A seek that fails counts as the end: `Read` returns 0 until a `Rewind` succeeds.
        _isPastEnd = frame >= clip._frameCount || !stb_vorbis_seek(_decoder.get(), unsigned(frame));
    }
}

AudioClip::Reader::~Reader() = default;
AudioClip::Reader::Reader(Reader&&) noexcept = default;
AudioClip::Reader& AudioClip::Reader::operator=(Reader&&) noexcept = default;

int AudioClip::Reader::Read(std::span<std::int16_t> samples) {
    int frames = 0;
    const int wanted = int(samples.size()) / _channels;
    while (_decoder && !_isPastEnd && frames < wanted) {
        // The library takes the room left in single samples but returns frames. Room for 16384
        // stereo samples means 8192 frames; after 5000 of them, 3192 are left, passed as 6384.
        const int read = stb_vorbis_get_samples_short_interleaved(
            _decoder.get(), _channels,
            samples.data() + std::size_t(frames) * std::size_t(_channels),
            (wanted - frames) * _channels);
        if (read <= 0) {
            _isPastEnd = true;
            break;
        }
        frames += read;
    }
    return frames;
}

void AudioClip::Reader::Rewind() {
    // Without a decoder the reader stays at its end, so a loop that rewinds it still reads
    // nothing.
    _isPastEnd = !_decoder || !stb_vorbis_seek_start(_decoder.get());
}

}  // namespace Engine
