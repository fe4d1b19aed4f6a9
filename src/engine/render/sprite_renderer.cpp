/*
 * Turns a sprite's settings and its object's transform into a flat picture for the draw list, and
 * into world bounds. The axes are worked out anew for each view, while the bounds know no view and
 * so must hold whichever way a billboard turns.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/soft_dot.h"
#include "engine/render/vector_math.h"

namespace Engine {

PictureAxes AxesOf(Billboard billboard, const Mat4& toWorld, const View& view) {
    // Whoever faces the front looks along -z and has -x on the right, hence the sign.
    const Vec3 right = -Column(toWorld, 0);
    const Vec3 up = Column(toWorld, 1);
    if (billboard == Billboard::None) {
        return {right, up};
    }
    // Only the columns' lengths are used here: the object's scale counts, its rotation does not.
    return {view.Right() * right.Length(),
            (billboard == Billboard::Full ? view.Up() : Vec3::Up) * up.Length()};
}

void SpriteRenderer::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
    fields("billboard", _billboard);
    fields("additive", _additive);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    if (_billboard != Billboard::None) {
        // Half the diagonal reaches every corner at any turn: a 3 by 4 sprite at scale 2 gets 0.5
        // * 5 * 2 = 5.
        return Bounds::At(toWorld.Translation(), 0.5f * _size.Length() * LargestScale(toWorld));
    }
    const Vec3 half{0.5f * _size.x, 0.5f * _size.y, 0.0f};
    return Bounds{-half, half}.Transformed(toWorld);
}

void SpriteRenderer::Fill(DrawList& list, const View& view) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const auto [right, up] = AxesOf(_billboard, toWorld, view);
    AddPicture(list, {.texture = _sprite ? _sprite : SoftDot(), .additive = _additive},
               toWorld.Translation(), right * (0.5f * _size.x), up * (0.5f * _size.y), _color);
}

}  // namespace Engine
