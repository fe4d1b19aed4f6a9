#pragma once

#include <string>

#include "engine/canvas/alignment.h"
#include "engine/scene/asset.h"

namespace Engine {

class Texture;

/// A picture for the canvas; as a field, the path of a PNG. A slices.json in the picture's folder
/// may give it a border that keeps its size when the picture is stretched.
struct Sprite {
    static constexpr bool IsReleasedWhenUnused = true;

    static Asset<Sprite> Load(const std::string& path);

    std::string path;
    Asset<Texture> texture;
    Vec2 size;       ///< Canvas units.
    Margins border;  ///< Canvas units.
};

}  // namespace Engine
