#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text/text_block.h"

namespace Engine {

/// UTF-8 text in its rectangle, with the tags of rich_text.h. Touches pass through it by default.
class Text final : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _block.source.text; }
    void SetText(std::string text);
    /// The largest size, if it shrinks to fit.
    void SetFontSize(float size);
    void SetFont(Asset<Font> font);
    void SetStrikethrough(bool strikethrough) { _block.source.strikethrough = strikethrough; }
    /// The rest of its look.
    TextBlock& Block() { return _block; }
    const TextBlock& Block() const { return _block; }
    /// Its glyphs, as they lie in its rectangle now.
    const TextLayout& GetLayout() const;

    void Awake() override;
    void Paint(Painter& painter) const override;

private:
    void FitRectangle();

    TextBlock _block;
    bool _fitWidth = false;  ///< Makes its rectangle as wide as the text.
    bool _fitHeight = false;
};

}  // namespace Engine
