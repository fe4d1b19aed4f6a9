/*
 * Draws flat pictures just above a surface, each as one quad with bounds to cull it by. A decal
 * follows the full transform of its object, while a blob shadow stays level near y = 0 and takes
 * only the place in x and z and the scale.
 */
#include "engine/render/decals.h"

#include "engine/render/soft_dot.h"
#include "engine/render/vector_math.h"

namespace Engine {
namespace {

/// Metres above the surface: clear of it in the depth buffer, and of thin rugs.
constexpr float Lift = 0.015f;

}  // namespace

void Decal::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("picture", _picture);
    fields("size", _size);
    fields("additive", _additive);
}

Bounds Decal::WorldBounds() const {
    const Vec3 half{0.5f * _size.x, Lift, 0.5f * _size.y};
    return Bounds{-half, half}.Transformed(GetTransform().LocalToWorld());
}

void Decal::Fill(DrawList& list, const View&) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // The matrix columns carry the object's turn and scale, so they need only half the size to
    // reach the edges. Without a picture the soft dot stands in.
    AddPicture(list, {.texture = _picture ? _picture : SoftDot(), .additive = _additive},
               toWorld.Translation() + GetTransform().Up() * Lift,
               Column(toWorld, 0) * (0.5f * _size.x), Column(toWorld, 2) * (0.5f * _size.y),
               Color::White);
}

void BlobShadow::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("radius", _radius);
    fields("opacity", _opacity);
}

Bounds BlobShadow::WorldBounds() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Vec3 centre = toWorld.Translation().WithY(Lift);
    const Vec3 half = Vec3{_radius, 0.0f, _radius} * LargestScale(toWorld);
    return {centre - half, centre + half};
}

void BlobShadow::Fill(DrawList& list, const View&) const {
    constexpr float GoneAtHeight = 3.0f;
    // The fade is linear in height: at 1.5 m half of the opacity is left.
    const float opacity = _opacity * InverseLerp(GoneAtHeight, 0.0f, GetTransform().Position().y);
    const Bounds bounds = WorldBounds();
    // The bounds are square in x and z, so half their width gives back the scaled radius.
    const float radius = 0.5f * bounds.Size().x;
    AddPicture(list, {.texture = SoftDot()}, bounds.Center(), Vec3::Right * radius,
               Vec3::Forward * radius, Color::Black.WithAlpha(opacity));
}

}  // namespace Engine
