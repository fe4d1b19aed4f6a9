/*
 * Shows a text block in the element's rectangle and, where asked, sizes the rectangle to the text.
 * Waking up and changing the text, font or font size lead to FitRectangle, which measures the
 * block and resizes the rectangle.
 */
#include "engine/canvas/text/text.h"

namespace Engine {
namespace {

constexpr float Unlimited = 1e6f;

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _block.Describe(fields);
    fields("fitWidth", _fitWidth);
    fields("fitHeight", _fitHeight);
}

void Text::SetText(std::string text) {
    if (text != _block.source.text) {
        _block.source.text = std::move(text);
        FitRectangle();
    }
}

void Text::SetFontSize(float size) {
    _block.source.size = size;
    FitRectangle();
}

void Text::SetFont(Asset<Font> font) {
    _block.source.font = std::move(font);
    FitRectangle();
}

const TextLayout& Text::GetLayout() const {
    return _block.LayOut(GetRectTransform().Size());
}

void Text::Awake() {
    Graphic::Awake();
    FitRectangle();
}

void Text::Paint(Painter& painter) const {
    _block.Paint(painter, GetRectTransform().LocalRect(), GetColor());
}

void Text::FitRectangle() {
    if (!_fitWidth && !_fitHeight) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    const Vec2 size = rect.Size();
    // A fitted width is measured with room to spare, so that wrapping does not narrow it;
    // otherwise the height follows from the present width.
    const Vec2 needed = _block.PreferredSize(_fitWidth ? Unlimited : size.x);
    rect.SetSize({_fitWidth ? needed.x : size.x, _fitHeight ? needed.y : size.y});
}

}  // namespace Engine
