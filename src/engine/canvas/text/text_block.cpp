/*
 * Styles, shapes, lays out and paints a piece of text, redoing only the stages whose input
 * changed. Styled parses the source, Shaped keeps the glyphs for as long as the source stays
 * equal, and LayOut keeps their places for as long as the box does too. Paint draws that layout in
 * layers from back to front. Both caches change in const methods, so a returned layout holds only
 * until a later call replaces it.
 */
#include "engine/canvas/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/painter.h"
#include "engine/canvas/text/utf8.h"

namespace Engine {
namespace {

// In ems.
constexpr float BoldGrowth = 0.018f;
constexpr float WidestGrowth = 0.19f;
constexpr float StrikeHeight = 0.3f;
constexpr float StrikeThickness = 0.09f;

/// One pass over all glyphs: the shadow, the outline or the letters themselves.
struct Layer {
    float growth = 0.0f;  ///< Ems.
    Vec2 offset;          ///< Ems.
    Color color;
    bool heedsColorTags = false;

    Color ColorOf(const CharacterStyle& style) const {
        // Both alphas count: a tag at 0.5 in text at 0.5 gives 0.25, so tagged letters fade with
        // the rest.
        return heedsColorTags && style.color ? style.color->WithAlpha(style.color->a * color.a)
                                             : color;
    }
};

/// The texture coordinates of a point of a glyph's quad, in ems from the pen.
Vec2 UvAt(const GlyphPicture& picture, Vec2 point) {
    const auto at = [](float min, float max, float uvMin, float uvMax, float value) {
        return std::lerp(uvMin, uvMax, (value - min) / (max - min));
    };
    return {at(picture.min.x, picture.max.x, picture.uvMin.x, picture.uvMax.x, point.x),
            at(picture.min.y, picture.max.y, picture.uvMin.y, picture.uvMax.y, point.y)};
}

void PaintLayer(Painter& painter, const TextLayout& layout, Vec2 origin, const Layer& layer) {
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const GlyphPicture& picture = glyph.typeface->Picture(glyph.id);
        // Nothing to draw here, though PaintStrikes still strikes through such a glyph.
        if (!picture.page) {
            continue;
        }
        const float em = glyph.style.size;
        // An outline of 0.18 on a bold glyph would come to 0.198 and is held at 0.19.
        const float growth =
            std::min(layer.growth + (glyph.style.bold ? BoldGrowth : 0.0f), WidestGrowth);
        // Further than this from its shape a layer leaves every pixel as it was, so only that part
        // of the quad is drawn: most of a letter's quad is room for outlines. Smoothing the edge
        // reaches under a pixel further out, filtering a texel, and rounding a little more.
        const float reach = growth + 2.0f / float(Typeface::TexelsPerEm) +
                            painter.PixelSize() / std::max(em, 1e-6f);
        // Held within the picture's own box, so the texture coordinates never stray onto other
        // parts of the page.
        const Vec2 min{std::max(picture.min.x, picture.inkMin.x - reach),
                       std::max(picture.min.y, picture.inkMin.y - reach)};
        const Vec2 max{std::min(picture.max.x, picture.inkMax.x + reach),
                       std::min(picture.max.y, picture.inkMax.y + reach)};
        const Vec2 pen = origin + glyph.position + layer.offset * em;
        // The last argument is 0.5 for the letter's own shape and falls as a layer grows, to 0 at
        // a growth of FieldReach.
        painter.Quad({.texture = picture.page, .distanceField = DistanceField{}},
                     {pen + min * em, pen + max * em}, {UvAt(picture, min), UvAt(picture, max)},
                     layer.ColorOf(glyph.style), 0.5f - growth / (2.0f * Typeface::FieldReach));
    }
}

void PaintStrikes(Painter& painter, const TextLayout& layout, Vec2 origin, const Layer& layer) {
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.style.strikethrough) {
            const float em = glyph.style.size;
            const Vec2 start = origin + glyph.position + Vec2::Up * (StrikeHeight * em);
            // Spans the advance rather than the ink, so that the strikes of neighbouring glyphs
            // meet.
            painter.Quad({}, {start, start + Vec2{glyph.advance, StrikeThickness * em}}, {},
                         layer.ColorOf(glyph.style));
        }
    }
}

}  // namespace

void TextBlock::Describe(Fields& fields) {
    fields("text", source.text);
    fields("font", source.font);
    fields("size", source.size);
    fields("bold", source.bold);
    fields("strikethrough", source.strikethrough);
    fields("richText", source.richText);
    fields("align", align);
    fields("wrap", wrap);
    fields("autoSize", autoSize);
    fields("minSize", minSize);
    fields("lineSpacing", lineSpacing);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

std::string TextBlock::WithoutTags() const {
    return EncodeUtf8(Styled().characters);
}

const TextLayout& TextBlock::LayOut(Vec2 room) const {
    // Comes first: a changed source makes Shaped drop _layoutBox, without which the old layout
    // would pass for current in an equal box.
    const ShapedText& shaped = Shaped();
    // The last value is the smallest scale allowed: a minSize of 18 for a size of 36 gives 0.5,
    // and 1 rules out shrinking.
    const TextBox box{room, align, wrap, lineSpacing, autoSize ? minSize / source.size : 1.0f};
    if (_layoutBox != box) {
        _layout = shaped.Arrange(box);
        _layoutBox = box;
    }
    return _layout;
}

Vec2 TextBlock::PreferredSize(float width) const {
    // Arranged apart from the cache, so measuring does not displace the layout that Paint uses.
    return Shaped().Arrange({{width, 0.0f}, {{0.0f, 0.0f}}, wrap, lineSpacing}).size;
}

void TextBlock::Paint(Painter& painter, Rect rect, Color color) const {
    const TextLayout& layout = LayOut(rect.Size());
    const auto faded = [&](Color own) { return own.WithAlpha(own.a * color.a); };
    if (shadow != Vec2::Zero) {
        // The shadow grows by the outline's width, so it matches the outlined letters.
        PaintLayer(painter, layout, rect.min, {outline, shadow, faded(shadowColor)});
    }
    if (outline > 0.0f) {
        PaintLayer(painter, layout, rect.min, {outline, {}, faded(outlineColor)});
    }
    const Layer letters{.color = color, .heedsColorTags = true};
    PaintLayer(painter, layout, rect.min, letters);
    PaintStrikes(painter, layout, rect.min, letters);
}

StyledText TextBlock::Styled() const {
    const CharacterStyle style{
        .size = source.size, .bold = source.bold, .strikethrough = source.strikethrough};
    return source.richText ? ParseRichText(source.text, style) : PlainText(source.text, style);
}

const ShapedText& TextBlock::Shaped() const {
    if (_shapedSource != source) {
        const Asset<Font> font = source.font ? source.font : LoadAsset<Font>(Font::DefaultPath);
        _shaped = ShapedText(Styled(), *font);
        // Set after the shaping, so that a font that fails to load is tried again at the next
        // call. A font left empty is stored empty, and so compares equal next time although the
        // default was used.
        _shapedSource = source;
        _layoutBox.reset();
    }
    return _shaped;
}

}  // namespace Engine
