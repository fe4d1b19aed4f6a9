#pragma once

#include <string>

#include "engine/canvas/text/text_block.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

/// Text in the 3-D world, in a box centred on its object. It has the fields of `Text`, with sizes
/// in metres, and is read from the object's +z side unless it is a billboard.
class WorldText final : public FlatRenderer {
public:
    WorldText();

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _block.source.text; }
    void SetText(std::string text) { _block.source.text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    TextBlock& Block() { return _block; }

    Bounds WorldBounds() const override;
    void Fill(DrawList& list, const View& view) const override;

private:
    TextBlock _block;
    Vec2 _box{2.0f, 0.5f};
    Color _color;
    Billboard _billboard = Billboard::None;
};

}  // namespace Engine
