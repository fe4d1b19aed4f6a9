#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas/alignment.h"
#include "engine/scene/asset.h"

namespace Engine {

class Texture;

/// A picture for the canvas; as a field, the path of a PNG. A slices.json in the picture's folder
/// may give it a border that keeps its size when the picture is stretched.
struct Sprite {
    static constexpr bool IsReleasedWhenUnused = true;

    static Asset<Sprite> Load(const std::string& path);

    Sprite(std::string path, Asset<Texture> texture, Vec2 size, Margins border);

    /// Rectangles of texture coordinates, apart from one another, outside which the picture is
    /// fully transparent: wherever it is drawn no smaller than it is, a pixel outside them reads
    /// only transparent texels. Found from the texels when first asked; for most pictures this is
    /// all of it, and for a shade around the edges of the screen it leaves out the middle.
    std::span<const Rect> VisibleParts() const;

    std::string path;
    Asset<Texture> texture;
    Vec2 size;       ///< Canvas units.
    Margins border;  ///< Canvas units.

private:
    mutable std::optional<std::vector<Rect>> _visibleParts;
};

/// See `Sprite::VisibleParts`. The picture is cut into a grid of at most 16 by 16 cells, of which
/// those that are blank, with the texels next to them, are left out; rows of cells that leave out
/// the same columns are joined.
std::vector<Rect> VisibleParts(const Texture& picture);

}  // namespace Engine
