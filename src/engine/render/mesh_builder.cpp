/*
 * Collects flat quads as vertices and indices until Build turns them into a mesh. Boxes and quads
 * without texture coordinates end up in the same AddQuad, which settles winding and normal and
 * extends the last part.
 */
#include "engine/render/mesh_builder.h"

#include <cmath>
#include <utility>

#include "engine/render/vector_math.h"

namespace Engine {
namespace {

// Drops the axis that the face mostly looks along. The sign of `facing` makes u run to the
// viewer's right on opposite walls: at x = 2, a face towards +z gets u = -2, one towards -z gets
// 2.
Vec2 ProjectedUv(Vec3 position, Vec3 facing) {
    const Vec3 strength = Abs(facing);
    if (strength.y >= strength.x && strength.y >= strength.z) {
        return {position.x, -position.z};
    }
    const float across = strength.x > strength.z ? position.z * std::copysign(1.0f, facing.x)
                                                 : -position.x * std::copysign(1.0f, facing.z);
    return {across, -position.y};
}

}  // namespace

void MeshBuilder::AddQuad(const std::array<Vec3, 4>& corners, Vec3 facing) {
    std::array<Vec2, 4> uvs;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        uvs[i] = ProjectedUv(corners[i], facing);
    }
    AddQuad(corners, facing, uvs);
}

void MeshBuilder::AddQuad(const std::array<Vec3, 4>& corners, Vec3 facing,
                          const std::array<Vec2, 4>& uvs) {
    // The cross product of the diagonals is twice the area long, and its direction tells which way
    // the corners run.
    const Vec3 cross = Cross(corners[2] - corners[0], corners[3] - corners[1]);
    if (cross.Length() < 1e-12f) {
        return;
    }
    const bool reversed = Dot(cross, facing) < 0.0f;
    const Vec3 normal = (reversed ? -cross : cross) / cross.Length();
    const auto base = static_cast<std::uint32_t>(_data.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Walking backwards turns the winding towards `facing`; each corner keeps its own texture
        // coordinates.
        const std::size_t corner = reversed ? 3 - i : i;
        _data.vertices.push_back({corners[corner], normal, uvs[corner], _color});
    }
    for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
        _data.indices.push_back(base + index);
    }
    _data.parts.back().indexCount += 6;
}

void MeshBuilder::AddBox(Vec3 min, Vec3 max) {
    const Vec3 size = max - min;
    const std::array axes{Vec3::Right, Vec3::Up, Vec3::Forward};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // The product by component leaves just the edge along that axis. A box without depth keeps
        // two quads back to back, as its other sides have no area.
        const Vec3 u = size * axes[(axis + 1) % 3];
        const Vec3 v = size * axes[(axis + 2) % 3];
        AddQuad({min, min + u, min + u + v, min + v}, -axes[axis]);
        AddQuad({max, max - u, max - u - v, max - v}, axes[axis]);
    }
}

void MeshBuilder::NextPart() {
    _data.parts.push_back({static_cast<std::uint32_t>(_data.indices.size()), 0});
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    // The exchange also resets the colour and restores the first empty part that AddQuad needs.
    return std::make_shared<Mesh>(std::exchange(*this, {})._data);
}

}  // namespace Engine
