#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class TextureFormat {
    Rgba,   ///< Four bytes a texel: sRGB colour and straight alpha.
    Alpha,  ///< One byte a texel, drawn as white with that alpha (glyph atlases).
};

/// A picture in main memory; the graphics card gets its copy when it is first drawn.
/// Rows run from the top, and texture coordinate (0, 0) is the top left corner.
class Texture {
public:
    static constexpr bool IsReleasedWhenUnused = true;

    /// A fully transparent picture.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);

    /// For `LoadAsset`: reads a PNG under content/. Its texels are only decoded when somebody asks
    /// for them; until then only its size is kept, and the file is read again to decode it.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// Takes the bytes of a PNG file; throws, naming `name`, if they are something else.
    static std::shared_ptr<Texture> FromPng(std::string bytes, const std::string& name);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }

    std::span<const std::uint8_t> Texels() const;
    /// A copy of them. Unlike `Texels`, it leaves a PNG packed, and any thread may call it. Empty
    /// if the PNG is damaged.
    std::vector<std::uint8_t> CopyTexels() const;
    /// The texels for writing. Ask again for each change: that is what renews the card's copy.
    std::span<std::uint8_t> Edit();
    /// Goes up with every `Edit`.
    std::uint32_t Revision() const { return _revision; }

    /// Throws if the file cannot be written.
    void SavePng(const std::string& file) const;

private:
    Texture() = default;

    bool IsPacked() const { return !_png.empty() || !_file.empty(); }

    std::string _name;
    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba;
    std::uint32_t _revision = 0;
    mutable std::string _png;  ///< Emptied once decoded.
    mutable std::string
        _file;  ///< Where the PNG lies on disk, if it is not kept; emptied likewise.
    mutable std::vector<std::uint8_t> _texels;
};

}  // namespace Engine
