/*
 * Turns styled text into clusters once, then breaks and places them for whatever box is asked for.
 * The constructor cuts the text into paragraphs, then into runs of one typeface and direction, and
 * stores their clusters in reading order with widths at full size. Arrange searches for a scale,
 * breaks lines at it, and puts each line into visual order only as its glyphs are placed. Lines
 * are spans into the stored clusters, so they hold only while those stay unchanged.
 */
#include "engine/canvas/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/text/bidi.h"
#include "engine/canvas/text/font.h"

namespace Engine {

namespace {

/// Capitals are centred in their line, so that a label sits in the middle of its button.
constexpr float CapitalHeight = 0.7f;
constexpr float BoldSpacing = 0.03f;  ///< Ems.
// Slack against rounding, so that text measured at some width still fits a box of just that width.
constexpr float Tolerance = 1.0001f;
constexpr int FittingSteps = 8;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n' || character == U'\u200B';
}

// Marks of no advance get no bold spacing, or they would push the next letter away. Bold at size
// 32 with an advance of 0.5 gives (0.5 + 0.03) * 32 = 16.96.
float Advance(const ShapedGlyph& glyph, const CharacterStyle& style) {
    return (glyph.advance + (style.bold && glyph.advance > 0.0f ? BoldSpacing : 0.0f)) * style.size;
}

/// Turns the order of the clusters round, but not that of the glyphs within each.
void ReverseClusters(std::vector<ShapedGlyph>& glyphs) {
    std::ranges::reverse(glyphs);
    for (auto first = glyphs.begin(); first != glyphs.end();) {
        const auto last = std::find_if(first, glyphs.end(), [first](const ShapedGlyph& glyph) {
            return glyph.character != first->character;
        });
        // The full reversal turned 2 1 1 0 into 0 1 1 2 but swapped the two glyphs of 1 as well;
        // this swaps them back.
        std::reverse(first, last);
        first = last;
    }
}

}  // namespace

ShapedText::ShapedText(const StyledText& text, const Font& font) {
    const std::size_t length = text.characters.size();
    for (std::size_t begin = 0; begin < length;) {
        const std::size_t end = std::min(text.characters.find(U'\n', begin), length);
        ShapeParagraph(text, begin, end, font);
        if (end < length) {
            // A line feed becomes a cluster without glyphs or width. It forces the break, and its
            // style gives an empty line its height.
            _clusters.push_back({.character = U'\n', .style = text.styles[end]});
        }
        begin = end + 1;
    }
}

void ShapedText::ShapeParagraph(const StyledText& text, std::size_t begin, std::size_t end,
                                const Font& font) {
    std::u32string paragraph = text.characters.substr(begin, end - begin);
    std::ranges::replace_if(paragraph, [](char32_t character) { return character < U' '; }, U' ');
    const std::vector<std::uint8_t> levels = DirectionLevels(paragraph);
    for (std::size_t first = 0; first < paragraph.size();) {
        Typeface& typeface = font.TypefaceFor(paragraph[first]);
        std::size_t last = first + 1;
        while (last < paragraph.size() && levels[last] == levels[first] &&
               &font.TypefaceFor(paragraph[last], &typeface) == &typeface) {
            ++last;
        }
        // A change of style does not end a run, so letters can still join across it; each cluster
        // takes the style of its first character.
        ShapeRun(std::u32string_view(paragraph).substr(first, last - first),
                 std::span(text.styles).subspan(begin + first), typeface, levels[first]);
        first = last;
    }
}

void ShapedText::ShapeRun(std::u32string_view run, std::span<const CharacterStyle> styles,
                          Typeface& typeface, std::uint8_t level) {
    std::vector<ShapedGlyph> glyphs = typeface.Shape(run, level % 2 == 1);
    // Clusters are kept in reading order until the lines are known.
    if (level % 2 == 1) {
        ReverseClusters(glyphs);
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const std::uint32_t index = glyphs[i].character;
        if (i == 0 || index != glyphs[i - 1].character) {
            _clusters.push_back({run[index], styles[index], &typeface, level, _glyphs.size()});
        }
        Cluster& cluster = _clusters.back();
        ++cluster.glyphCount;
        cluster.width += Advance(glyphs[i], cluster.style);
        _glyphs.push_back(glyphs[i]);
    }
}

ShapedText::Line ShapedText::TakeLine(std::span<const Cluster>& rest, float room) {
    Line line;
    std::size_t count = 0;
    std::size_t lastBreak = 0;
    for (float width = 0.0f; count < rest.size();) {
        const char32_t character = rest[count].character;
        width += rest[count].width;
        // Blanks may hang over the edge, and the first cluster is taken even if it is too wide, so
        // that each call makes progress. With clusters 10 wide and room for 35, "ab cd" overflows
        // at c and goes back to the break after the space; the line becomes "ab".
        if (width > room && count > 0 && !IsBlank(character)) {
            line.splitsWord = lastBreak == 0;
            count = line.splitsWord ? count : lastBreak;
            break;
        }
        ++count;
        if (character == U'\n') {
            break;
        }
        // A hyphen that opens the line is no break, so that it is not left there alone.
        if (IsBlank(character) || (character == U'-' && count > 1)) {
            lastBreak = count;
        }
    }

    line.clusters = rest.first(count);
    // Read before the blanks are trimmed: a line of nothing else ends up empty but must keep its
    // height. `rest` must not be empty.
    line.em = line.clusters.front().style.size;
    rest = rest.subspan(count);
    const bool endsText = rest.empty() && line.clusters.back().character != U'\n';
    while (!endsText && !line.clusters.empty() && IsBlank(line.clusters.back().character)) {
        line.clusters = line.clusters.first(line.clusters.size() - 1);
    }
    for (const Cluster& cluster : line.clusters) {
        line.width += cluster.width;
        line.em = std::max(line.em, cluster.style.size);
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(const TextBox& box, float scale) const {
    // Clusters are measured at full size, so the room grows instead: 100 at scale 0.5 holds 200.
    const float room =
        box.wrap ? box.size.x * Tolerance / scale : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    for (std::span<const Cluster> rest = _clusters; !rest.empty();) {
        lines.push_back(TakeLine(rest, room));
    }
    return lines;
}

Vec2 ShapedText::Measure(std::span<const Line> lines, float lineSpacing) {
    Vec2 size;
    for (const Line& line : lines) {
        size = {std::max(size.x, line.width), size.y + line.em * lineSpacing};
    }
    return size;
}

float ShapedText::LargestFittingScale(const TextBox& box) const {
    const auto fits = [&](float scale) {
        const std::vector<Line> lines = BreakLines(box, scale);
        const Vec2 size = Measure(lines, box.lineSpacing) * scale / Tolerance;
        return size.x <= box.size.x && size.y <= box.size.y &&
               std::ranges::none_of(lines, &Line::splitsWord);
    };
    if (box.minScale >= 1.0f || fits(1.0f)) {
        return 1.0f;
    }
    // The lower end is not tested: text too large even there is returned at that scale and
    // overflows. The floor of 0.01 prevents a division by zero. From 0.5 to 1, eight halvings
    // leave a gap of about 0.002.
    float low = std::max(box.minScale, 0.01f);
    float high = 1.0f;
    for (int step = 0; step < FittingSteps; ++step) {
        const float middle = (low + high) / 2.0f;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

TextLayout ShapedText::Arrange(const TextBox& box) const {
    TextLayout layout;
    layout.scale = LargestFittingScale(box);
    const std::vector<Line> lines = BreakLines(box, layout.scale);
    layout.size = Measure(lines, box.lineSpacing) * layout.scale;
    layout.lineCount = static_cast<int>(lines.size());

    const Vec2 share = box.alignment.fraction;
    float top = (box.size.y - layout.size.y) * share.y + layout.size.y;
    for (const Line& line : lines) {
        const float em = line.em * layout.scale;
        const float left = (box.size.x - line.width * layout.scale) * share.x;
        // With a spacing of 1.2 the baseline lies 0.95 em below the top, which leaves 0.25 em
        // above and below a capital of 0.7.
        PlaceLine(line, {left, top - em * (box.lineSpacing + CapitalHeight) / 2.0f}, layout);
        top -= em * box.lineSpacing;
    }
    return layout;
}

void ShapedText::PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) const {
    std::vector<std::uint8_t> levels(line.clusters.size());
    std::ranges::transform(line.clusters, levels.begin(), &Cluster::level);
    for (const std::size_t index : VisualOrder(levels)) {
        const Cluster& cluster = line.clusters[index];
        CharacterStyle style = cluster.style;
        // Advance multiplies by the style's size, so scaling it here scales advances and offsets
        // alike.
        style.size *= layout.scale;
        for (const auto& glyph :
             std::span(_glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
            const float advance = Advance(glyph, style);
            layout.glyphs.push_back(
                {cluster.typeface, glyph.id, pen + glyph.offset * style.size, advance, style});
            pen.x += advance;
        }
    }
}

}  // namespace Engine
