#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

/// A mono or stereo Ogg Vorbis file. It stays compressed until a device wants to play it.
class AudioClip {
public:
    static Asset<AudioClip> Load(const std::string& path);

    /// Throws `DataError` with `path` if the bytes are not such a file.
    AudioClip(const std::string& path, std::string bytes);

    /// The file's name without folder and extension.
    const std::string& Name() const { return _name; }
    /// In seconds; above 0.
    float Length() const { return float(_frameCount) / float(_sampleRate); }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }

    /// All samples, channels interleaved. Safe on any thread.
    std::vector<std::int16_t> Decode() const;

private:
    std::string _name;
    std::string _bytes;
    int _channels = 0;
    int _sampleRate = 0;
    int _frameCount = 0;
};

}  // namespace Engine
