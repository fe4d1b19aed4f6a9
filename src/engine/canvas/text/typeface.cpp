/*
 * Shapes text with HarfBuzz and draws glyph outlines from FreeType into atlas pages as distance
 * fields, both libraries reading the same font bytes in memory. Shape only yields glyph ids and
 * positions; Picture takes such an id and, on the first request, rasterises it and stores the
 * result. Rasterise loads the outline, has MakeRoom settle page and cursor, writes the texels
 * there and then moves the cursor on. Working lengths are texels at 64 to the em; what leaves is
 * in ems or texture coordinates.
 */
#include "engine/canvas/text/typeface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/canvas/text/glyph_outline.h"
#include "engine/core/json.h"
#include "engine/render/texture.h"

namespace Engine {

namespace {

constexpr int PageSize = 1024;
// Texels left between neighbours, so that filtering at one glyph's edge does not pick up the next.
constexpr int Gutter = 2;

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

Vec2 Divided(int x, int y, int divisor) {
    return Vec2{float(x), float(y)} / float(divisor);
}

/// From FreeType's 26.6 fixed point.
Vec2 ToTexels(FT_Vector point) {
    return Divided(int(point.x), int(point.y), 64);
}

GlyphOutline Trace(FT_Outline& source) {
    using Point = const FT_Vector*;
    const FT_Outline_Funcs steps{.move_to =
                                     [](Point to, void* outline) {
                                         static_cast<GlyphOutline*>(outline)->MoveTo(ToTexels(*to));
                                         // Zero tells FreeType to go on; anything else would stop
                                         // the walk.
                                         return 0;
                                     },
                                 .line_to =
                                     [](Point to, void* outline) {
                                         static_cast<GlyphOutline*>(outline)->LineTo(ToTexels(*to));
                                         return 0;
                                     },
                                 .conic_to =
                                     [](Point control, Point to, void* outline) {
                                         static_cast<GlyphOutline*>(outline)->CurveTo(
                                             ToTexels(*control), ToTexels(*to));
                                         return 0;
                                     },
                                 .cubic_to =
                                     [](Point first, Point second, Point to, void* outline) {
                                         static_cast<GlyphOutline*>(outline)->CurveTo(
                                             ToTexels(*first), ToTexels(*second), ToTexels(*to));
                                         return 0;
                                     }};
    GlyphOutline outline;
    FT_Outline_Decompose(&source, &steps, &outline);
    return outline;
}

}  // namespace

// Members are destroyed from last to first, and that order matters: shaper and face read `file`,
// and the face must go before its library.
struct Typeface::Backend {
    std::string file;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(std::string bytes, const std::string& name, float weight)
    : _backend(std::make_unique<Backend>()), _weight(weight) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType does not start");
    }
    _backend->library.reset(library);

    FT_Face face = nullptr;
    // Neither library copies the bytes, so they move into the backend first and must not change
    // afterwards.
    const std::string& file = _backend->file = std::move(bytes);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                           FT_Long(file.size()), 0, &face) != 0) {
        throw DataError("this is no font").At(name);
    }
    _backend->face.reset(face);
    // One pixel is one texel from here on: outlines load at 64 to the em.
    FT_Set_Pixel_Sizes(face, 0, TexelsPerEm);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        file.data(), unsigned(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
    // local handles may go. Its scale stays that of the font's own units, which is why Shape
    // divides by them.
    _backend->shaper.reset(hb_font_create(shaperFace.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(_backend->face.get(), character) != 0;
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view run, bool rightToLeft) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < run.size(); ++i) {
        // The index becomes the cluster value, which comes back as `character`; glyphs merged into
        // one cluster share the lowest.
        hb_buffer_add(buffer.get(), run[i], i);
    }
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // Fattened ligatures clot, and a caret cannot stand inside one.
    constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                       HB_FEATURE_GLOBAL_END};
    hb_shape(_backend->shaper.get(), buffer.get(), &noLigatures, _weight > 0.0f ? 1 : 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const int unitsPerEm = _backend->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // Marks with no advance stay so. With 1000 units per em, 600 becomes 0.6, and a weight of
        // 0.04 makes it 0.64.
        const float advance = float(places[i].x_advance) / float(unitsPerEm);
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .offset = Divided(places[i].x_offset, places[i].y_offset, unitsPerEm),
                          .advance = advance > 0.0f ? advance + _weight : advance});
    }
    return glyphs;
}

const GlyphPicture& Typeface::Picture(std::uint32_t glyph) {
    // Blanks are stored as well and not loaded again. The reference returned survives later
    // insertions into the map.
    auto found = _pictures.find(glyph);
    if (found == _pictures.end()) {
        found = _pictures.emplace(glyph, Rasterise(glyph)).first;
    }
    return found->second;
}

GlyphPicture Typeface::Rasterise(std::uint32_t glyph) {
    FT_Face face = _backend->face.get();
    FT_GlyphSlot slot = face->glyph;
    // A space has no outline points and ends here with no page.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        slot->outline.n_points == 0) {
        return {};
    }
    const float growth = _weight * TexelsPerEm;
    const float reach = FieldReach * TexelsPerEm;
    FT_BBox box;
    // The control box also holds the off-curve points, so it can be larger than the shape but not
    // smaller.
    FT_Outline_Get_CBox(&slot->outline, &box);
    const Vec2 inkMin = ToTexels({box.xMin, box.yMin}) - Vec2::One * growth;
    const Vec2 inkMax = ToTexels({box.xMax, box.yMax}) + Vec2::One * growth;
    const Vec2 corner = inkMin - Vec2::One * reach;
    const Vec2 size = inkMax + Vec2::One * reach - corner;
    const int width = int(std::ceil(size.x));
    const int height = int(std::ceil(size.y));
    // MakeRoom could not place such a glyph on any page, so it stays blank.
    if (std::max(width, height) > PageSize) {
        return {};
    }

    const std::vector<float> distances =
        Trace(slot->outline).Distances(corner, width, height, reach + growth);
    // Must come before the page and the cursor are used, since it may change both.
    MakeRoom(width, height);
    const std::span<std::uint8_t> texels = _page->Edit();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Growth moves the edge outwards: with a growth of 4 and a reach of 14, a texel 4
            // outside the old outline has distance -4 and gets 0.5, the new edge; 14 further out
            // the value is 0.
            const float value = 0.5f + (distances[y * width + x] + growth) / (2.0f * reach);
            texels[(_cursorY + y) * PageSize + _cursorX + x] =
                std::uint8_t(std::lround(Clamp01(value) * 255.0f));
        }
    }
    // A fattened glyph advances further, and is centred in that.
    const Vec2 shift{_weight / 2.0f, 0.0f};
    const Vec2 min = corner / TexelsPerEm + shift;
    // The quad spans the rounded-up size, not `size`, so that the texels are not stretched. The
    // picture shares ownership of its page, which thus outlives the switch to a new one.
    const GlyphPicture picture{.page = _page,
                               .min = min,
                               .max = min + Divided(width, height, TexelsPerEm),
                               .uvMin = Divided(_cursorX, _cursorY, PageSize),
                               .uvMax = Divided(_cursorX + width, _cursorY + height, PageSize),
                               .inkMin = inkMin / TexelsPerEm + shift,
                               .inkMax = inkMax / TexelsPerEm + shift};
    _cursorX += width + Gutter;
    _shelfHeight = std::max(_shelfHeight, height);
    return picture;
}

// Fills shelves from left to right; both sizes must be at most PageSize. At cursor 1000 a width of
// 40 would reach 1040, so a new shelf opens past the tallest glyph of the last one. Earlier
// shelves and pages are not searched for gaps.
void Typeface::MakeRoom(int width, int height) {
    if (_cursorX + width > PageSize) {
        _cursorX = 0;
        _cursorY += _shelfHeight + Gutter;
        _shelfHeight = 0;
    }
    if (!_page || _cursorY + height > PageSize) {
        _page = std::make_shared<Texture>(PageSize, PageSize, TextureFormat::Alpha);
        _cursorX = _cursorY = _shelfHeight = 0;
    }
}

}  // namespace Engine
