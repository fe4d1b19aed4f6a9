#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas/alignment.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/typeface.h"
#include "engine/core/math.h"

namespace Engine {

class Font;

/// The room that a text has and how it is used.
struct TextBox {
    Vec2 size;
    Alignment alignment;
    bool wrap = true;
    float lineSpacing = 1.2f;  ///< Line height in ems.
    float minScale = 1.0f;     ///< How far the text may shrink in order to fit.

    bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
    Typeface* typeface = nullptr;  ///< Owned by the font.
    std::uint32_t id = 0;
    Vec2 position;  ///< On the baseline, from the box's bottom left corner.
    float advance = 0.0f;
    CharacterStyle style;  ///< With the size at which it is drawn.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Line by line, each from left to right.
    Vec2 size;
    float scale = 1.0f;  ///< Below 1 if the text had to shrink.
    int lineCount = 0;
};

/// A text turned into glyphs, ready to be broken into lines for any box. The font must outlive it.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(const StyledText& text, const Font& font);

    /// Lines break at spaces and hyphens; inside a word only if shrinking does not make it fit.
    TextLayout Arrange(const TextBox& box) const;

private:
    /// Glyphs that are never parted: a letter with its marks, a ligature, a syllable.
    struct Cluster {
        char32_t character = 0;  ///< The first one.
        CharacterStyle style;
        Typeface* typeface = nullptr;
        std::uint8_t level = 0;
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        float width = 0.0f;
    };
    struct Line {
        std::span<const Cluster> clusters;
        float width = 0.0f;
        float em = 0.0f;  ///< Of its largest character.
        bool splitsWord = false;
    };

    void ShapeParagraph(const StyledText& text, std::size_t begin, std::size_t end,
                        const Font& font);
    void ShapeRun(std::u32string_view run, std::span<const CharacterStyle> styles,
                  Typeface& typeface, std::uint8_t level);
    /// Takes the longest line that fits `room` from the front of `rest`.
    static Line TakeLine(std::span<const Cluster>& rest, float room);
    std::vector<Line> BreakLines(const TextBox& box, float scale) const;
    static Vec2 Measure(std::span<const Line> lines, float lineSpacing);
    float LargestFittingScale(const TextBox& box) const;
    void PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) const;

    std::vector<ShapedGlyph> _glyphs;
    std::vector<Cluster> _clusters;
};

}  // namespace Engine
