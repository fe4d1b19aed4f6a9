#pragma once

#include <optional>
#include <string>

#include "engine/canvas/text/font.h"
#include "engine/canvas/text/text_layout.h"

namespace Engine {

class Painter;

/// What a text says and in which letters: all that its glyphs depend on.
struct TextSource {
    std::string text;
    Asset<Font> font;  ///< None is the default font.
    float size = 32.0f;
    bool bold = false;
    bool strikethrough = false;
    bool richText = true;

    bool operator==(const TextSource&) const = default;
};

/// A text with its look, on the canvas or in the world. It is shaped and broken into lines only
/// when somebody looks at it, and again only after a change.
class TextBlock {
public:
    void Describe(Fields& fields);

    /// The characters that are shown: the text without its tags.
    std::string WithoutTags() const;
    const TextLayout& LayOut(Vec2 room) const;
    /// At full size, in lines no longer than `width` if it wraps.
    Vec2 PreferredSize(float width) const;
    void Paint(Painter& painter, Rect rect, Color color) const;

    TextSource source;
    Alignment align;
    bool wrap = true;
    bool autoSize = true;  ///< Shrinks, down to `minSize`, where it would not fit.
    float minSize = 10.0f;
    float lineSpacing = 1.2f;
    float outline = 0.0f;  ///< Ems, 0.18 at most.
    Color outlineColor = Color::Black;
    Vec2 shadow;  ///< Its offset in ems; none at zero.
    Color shadowColor = Color::Black;

private:
    StyledText Styled() const;
    const ShapedText& Shaped() const;

    mutable std::optional<TextSource> _shapedSource;
    mutable ShapedText _shaped;
    mutable std::optional<TextBox> _layoutBox;
    mutable TextLayout _layout;
};

}  // namespace Engine
