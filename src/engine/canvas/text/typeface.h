#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Texture;

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::uint32_t character = 0;  ///< Where its cluster begins in the shaped text.
    Vec2 offset;
    float advance = 0.0f;
};

/// Where a glyph's distance field lies in the atlas, and the quad that shows it.
struct GlyphPicture {
    std::shared_ptr<const Texture> page;  ///< None for a blank.
    Vec2 min;                             ///< Ems from the pen, y up.
    Vec2 max;
    Vec2 uvMin;  ///< Belongs to the corner `min`.
    Vec2 uvMax;
    /// Ems from the pen: the box of the fattened shape. Outside it the field is below the edge
    /// by at least the distance to the box.
    Vec2 inkMin;
    Vec2 inkMax;
};

/// One font file: shapes runs with HarfBuzz and keeps an atlas of its glyphs as distance fields,
/// which stay sharp at any size. A glyph enters the atlas when it is first drawn.
class Typeface {
public:
    /// How far a field reaches on each side of a glyph's edge, in ems. Its values run from 0 to 1
    /// over twice this distance, which also limits outlines.
    static constexpr float FieldReach = 14.0f / 64.0f;
    /// Texels of a field for each em.
    static constexpr int TexelsPerEm = 64;

    /// `weight` fattens every stroke by that many ems on each side. Throws, naming `name`, if the
    /// bytes are not those of a font.
    Typeface(std::string bytes, const std::string& name, float weight);
    ~Typeface();

    bool Has(char32_t character) const;
    /// Shapes a run of one script and direction. The glyphs come in order from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view run, bool rightToLeft) const;
    const GlyphPicture& Picture(std::uint32_t glyph);

private:
    struct Backend;

    GlyphPicture Rasterise(std::uint32_t glyph);
    /// Moves the cursor to a free place of that size, on a new shelf or page if need be.
    void MakeRoom(int width, int height);

    std::unique_ptr<Backend> _backend;
    float _weight;
    std::unordered_map<std::uint32_t, GlyphPicture> _pictures;
    std::shared_ptr<Texture> _page;
    int _cursorX = 0;
    int _cursorY = 0;
    int _shelfHeight = 0;
};

}  // namespace Engine
