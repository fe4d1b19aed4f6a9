#pragma once

#include "engine/render/flat_renderer.h"
#include "engine/render/texture.h"

namespace Engine {

/// A picture that lies just above its object's x-z plane, with its top toward +z: a footprint, a
/// stain. Colour it through "_BaseColor".
class Decal final : public FlatRenderer {
public:
    void Describe(Fields& fields) override;

    Bounds WorldBounds() const override;
    void Fill(DrawList& list, const View& view) const override;
    bool LiesOnSurface() const override { return true; }

private:
    Asset<const Texture> _picture;
    Vec2 _size = Vec2::One;  ///< Metres along x and z.
    bool _additive = false;
};

/// A soft round shadow on the floor (y = 0) under its object; it fades as the object rises.
class BlobShadow final : public FlatRenderer {
public:
    void Describe(Fields& fields) override;

    Bounds WorldBounds() const override;
    void Fill(DrawList& list, const View& view) const override;
    bool LiesOnSurface() const override { return true; }

private:
    float _radius = 0.65f;
    float _opacity = 0.7f;
};

}  // namespace Engine
