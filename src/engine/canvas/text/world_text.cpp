/*
 * Draws a text block in the world by handing the painter a matrix that maps the plane of the box
 * onto two axes at the object's position.
 */
#include "engine/canvas/text/world_text.h"

#include "engine/canvas/painter.h"
#include "engine/render/vector_math.h"

namespace Engine {

WorldText::WorldText() {
    // Sizes here are in metres, so the block's own defaults of 32 and 10 would be huge.
    _block.source.size = 0.3f;
    _block.minSize = 0.02f;
}

void WorldText::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    _block.Describe(fields);
    fields("box", _box);
    fields("color", _color);
    fields("billboard", _billboard);
}

Bounds WorldText::WorldBounds() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // Half the diagonal covers the box however it turns, as a billboard does: about 1.03 for 2 by
    // 0.5.
    return Bounds::At(toWorld.Translation(), 0.5f * _box.Length() * LargestScale(toWorld));
}

void WorldText::Fill(DrawList& list, const View& view) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const auto [right, up] = AxesOf(_billboard, toWorld, view);
    const Vec3 at = toWorld.Translation();
    // The third axis is zero, as the text is flat.
    const Mat4 page{{right.x, right.y, right.z, 0.0f,  //
                     up.x, up.y, up.z, 0.0f,           //
                     0.0f, 0.0f, 0.0f, 0.0f,           //
                     at.x, at.y, at.z, 1.0f}};
    Painter painter(list, page);
    _block.Paint(painter, {_box * -0.5f, _box * 0.5f}, _color);
}

}  // namespace Engine
