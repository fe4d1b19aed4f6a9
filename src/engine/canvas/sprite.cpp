#include "engine/canvas/sprite.h"

#include "engine/render/texture.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

/// An entry of a slices.json.
struct Slicing {
    Margins border;
    float density = 1.0f;  ///< Texels for each canvas unit.

    void Describe(Fields& fields) {
        fields("border", border);
        fields("density", density);
        if (density <= 0.0f) {
            throw DataError("must be above zero").Within("density");
        }
    }
};

Slicing SlicingOf(const std::string& path) {
    const std::size_t nameStart = path.rfind('/') + 1;
    const std::string name = path.substr(nameStart);
    const std::string list = path.substr(0, nameStart) + "slices.json";
    Content& content = Content::Get();
    Slicing slicing;
    if (const Json* entry = content.Exists(list) ? content.Document(list)->Find(name) : nullptr) {
        try {
            FromJson(*entry, slicing);
        } catch (const DataError& error) {
            throw error.Within(name).At(list);
        }
    }
    return slicing;
}

}  // namespace

Asset<Sprite> Sprite::Load(const std::string& path) {
    const Asset<Texture> texture = LoadAsset<Texture>(path);
    const Slicing slicing = SlicingOf(path);
    const Vec2 texels{float(texture->Width()), float(texture->Height())};
    return std::make_shared<Sprite>(path, texture, texels / slicing.density, slicing.border);
}

}  // namespace Engine
