#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

struct stb_vorbis;

namespace Engine {

/// A mono or stereo Ogg Vorbis file. It stays compressed until a device wants to play it; one
/// loaded from a file on disk is read from there again whenever it is decoded.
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

    /// Decodes a clip a block at a time, for one that is played as it is decoded. The clip must
    /// outlive it.
    class Reader {
    public:
        /// From `frame` on, where a frame is one sample of each channel; past the end reads
        /// nothing.
        Reader(const AudioClip& clip, int frame);
        ~Reader();
        Reader(Reader&&) noexcept;
        Reader& operator=(Reader&&) noexcept;

        /// Fills `samples`, channels interleaved, as far as the clip goes. Returns the frames
        /// read: fewer than asked for only at the end of the clip, and 0 after it.
        int Read(std::span<std::int16_t> samples);
        /// Back to the first frame, for the next round of a loop.
        void Rewind();

    private:
        int _channels = 0;
        bool _isPastEnd = false;
        std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    };

    /// All samples, channels interleaved. Safe on any thread.
    std::vector<std::int16_t> Decode() const;

private:
    std::string _name;
    std::string _bytes;  ///< Emptied if the file lies on disk.
    std::string _file;   ///< Where it lies on disk, if its bytes are not kept.
    int _channels = 0;
    int _sampleRate = 0;
    int _frameCount = 0;
};

}  // namespace Engine
