/*
 * Takes ownership of mesh data, checks it once and derives the bounds and joint radii from it. The
 * checks come before the measuring, which indexes vertices and joints without tests of its own. As
 * the data stays constant afterwards, code that reads a mesh can rely on the same guarantees.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    // Runs before the checks, so the part made here must also hold whole triangles.
    if (_data.parts.empty()) {
        _data.parts.push_back({0, static_cast<std::uint32_t>(_data.indices.size())});
    }
    Validate();
    if (!_data.vertices.empty()) {
        _bounds = Bounds::At(_data.vertices.front().position);
    }
    for (const MeshVertex& vertex : _data.vertices) {
        _bounds.Include(vertex.position);
    }
    MeasureJoints();
}

void Mesh::Validate() const {
    const auto require = [](bool condition, const std::string& fault) {
        if (!condition) {
            throw std::invalid_argument("The mesh has " + fault);
        }
    };
    const std::size_t count = _data.vertices.size();
    require(std::all_of(_data.indices.begin(), _data.indices.end(),
                        [count](std::uint32_t index) { return index < count; }),
            "an index beyond its vertices");
    for (const MeshPart& part : _data.parts) {
        // Code that walks a part three indices at a time, as StaticSurface does, relies on this.
        require(part.indexCount % 3 == 0, "an incomplete triangle");
        // Widened before adding: in 32 bits, 4294967295 + 3 would wrap to 2 and pass.
        require(std::size_t{part.firstIndex} + part.indexCount <= _data.indices.size(),
                "a part beyond its indices");
    }
    require(_data.light.empty() || _data.light.size() == count, "light for only some vertices");
    require(_data.skin.empty() || _data.skin.size() == count, "weights for only some vertices");
    const std::size_t joints = _data.inverseBindPoses.size();
    require(joints <= MaxJoints, "more than " + std::to_string(MaxJoints) + " joints");
    require(std::all_of(_data.skin.begin(), _data.skin.end(),
                        [joints](const SkinWeights& skin) {
                            // Looks at all four slots, even those of zero weight, so a skin needs
                            // at least one joint.
                            return *std::max_element(skin.joints.begin(), skin.joints.end()) <
                                   joints;
                        }),
            "a weight for a joint that it lacks");
}

void Mesh::MeasureJoints() {
    // Zero is a real radius, for a vertex right at its joint, so -1 marks a joint that moves
    // nothing.
    _jointRadii.assign(_data.inverseBindPoses.size(), -1.0f);
    for (std::size_t vertex = 0; vertex < _data.skin.size(); ++vertex) {
        const SkinWeights& skin = _data.skin[vertex];
        const Vec3 position = _data.vertices[vertex].position;
        for (std::size_t slot = 0; slot < 4; ++slot) {
            if (skin.weights[slot] > 0.0f) {
                const std::size_t joint = skin.joints[slot];
                // The inverse bind pose puts the joint at the origin, so the length is the
                // distance to it. For an unturned, unscaled joint at (0, 1, 0), a vertex at (0,
                // 1.5, 0) gives 0.5.
                const float radius =
                    _data.inverseBindPoses[joint].TransformPoint(position).Length();
                _jointRadii[joint] = std::max(_jointRadii[joint], radius);
            }
        }
    }
}

}  // namespace Engine
