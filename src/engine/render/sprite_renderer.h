#pragma once

#include "engine/render/flat_renderer.h"
#include "engine/render/texture.h"

namespace Engine {

enum class Billboard {
    None,     ///< Lies in its object's x-y plane, with its front toward +z like a model.
    Upright,  ///< Turns to the camera about the vertical only.
    Full,
};

/// Where a flat picture's right and up point in the world, at its object's scale.
struct PictureAxes {
    Vec3 right;
    Vec3 up;
};

PictureAxes AxesOf(Billboard billboard, const Mat4& toWorld, const View& view);

/// A picture in the world, centred on its object. Without a picture it is a soft dot: a glow.
class SpriteRenderer final : public FlatRenderer {
public:
    void Describe(Fields& fields) override;

    const Asset<const Texture>& Sprite() const { return _sprite; }
    void SetSprite(Asset<const Texture> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Metres, before the object's scale.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    Bounds WorldBounds() const override;
    void Fill(DrawList& list, const View& view) const override;

private:
    Asset<const Texture> _sprite;
    Color _color;
    Vec2 _size = Vec2::One;
    Billboard _billboard = Billboard::None;
    bool _additive = false;
};

}  // namespace Engine
