/*
 * Holds a picture either packed, as PNG bytes or as the path of a file, or unpacked, as texels.
 * Loading reads only the size; the first call of `Texels` decodes the picture and drops the packed
 * form for good. `Edit` and `SavePng` go through `Texels` and so unpack as well, while
 * `CopyTexels` decodes into a vector of its own and changes nothing.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

int BytesPerTexel(TextureFormat format) {
    return format == TextureFormat::Rgba ? 4 : 1;
}

const stbi_uc* BytesOf(const std::string& file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

}  // namespace

// The vector starts out zeroed, and a texture made here is never packed.
Texture::Texture(int width, int height, TextureFormat format)
    : _width(width),
      _height(height),
      _format(format),
      _texels(std::size_t(width) * std::size_t(height) * std::size_t(BytesPerTexel(format))) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    // The bytes are read once in any case, to check them and learn the size, even if they are
    // dropped again below.
    std::shared_ptr<Texture> texture = FromPng(Content::Get().Read(path), path);
    // Most pictures are never decoded, or only once, for the graphics card.
    if (std::string file = Content::Get().FileOnDisk(path); !file.empty()) {
        texture->_file = std::move(file);
        std::string().swap(texture->_png);  // Assigning would keep its room.
    }
    return texture;
}

std::shared_ptr<Texture> Texture::FromPng(std::string bytes, const std::string& name) {
    Texture texture;
    // This looks at the header only, so damage further on goes unnoticed until the texels are
    // decoded.
    if (!stbi_info_from_memory(BytesOf(bytes), int(bytes.size()), &texture._width, &texture._height,
                               nullptr)) {
        throw DataError("is not a PNG picture").At(name);
    }
    texture._name = name;
    texture._png = std::move(bytes);
    // `make_shared` cannot reach the private default constructor, so a local texture is moved into
    // place.
    return std::make_shared<Texture>(std::move(texture));
}

std::span<const std::uint8_t> Texture::Texels() const {
    if (IsPacked()) {
        // The copy must come before the swaps, since it decodes from what they empty. Although
        // const, this writes to the mutable members.
        _texels = CopyTexels();
        std::string().swap(_png);
        std::string().swap(_file);
        if (_texels.empty()) {
            Log::Error(_name + ": the picture is damaged");
            // A transparent picture of the expected size stands in, so callers can still index by
            // width and height, and the error is logged only once. Four bytes fit because a packed
            // texture is always `Rgba`.
            _texels.resize(std::size_t(_width) * std::size_t(_height) * 4);
        }
    }
    return _texels;
}

std::vector<std::uint8_t> Texture::CopyTexels() const {
    if (!IsPacked()) {
        return _texels;
    }
    const std::string reread = _png.empty() ? Files::Read(_file).value_or("") : std::string();
    // Refers to the kept bytes where there are any, rather than copying them. A file that cannot
    // be read gives an empty string, which fails to decode below.
    const std::string& png = _png.empty() ? reread : _png;
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(BytesOf(png), int(png.size()), &width, &height, nullptr, 4),
        &stbi_image_free);
    // The file may have been changed since.
    if (!decoded || width != _width || height != _height) {
        return {};
    }
    return {decoded.get(), decoded.get() + std::size_t(width) * std::size_t(height) * 4};
}

std::span<std::uint8_t> Texture::Edit() {
    // Decodes first, so that the writer finds the picture's texels and they are not overwritten by
    // a later decoding.
    Texels();
    ++_revision;
    return _texels;
}

void Texture::SavePng(const std::string& file) const {
    std::string png;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), std::size_t(size));
    };
    // A stride of 0 means rows without gaps. An `Alpha` texture has one channel and is written as
    // a greyscale PNG.
    stbi_write_png_to_func(append, &png, _width, _height, BytesPerTexel(_format), Texels().data(),
                           0);
    Files::WriteAtomically(file, png, Files::Durability::Cached);
}

}  // namespace Engine
