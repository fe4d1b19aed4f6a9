#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Json;
class Material;
class Mesh;

/// One node of a model, in engine space and relative to its parent.
struct ModelNode {
    std::string name;
    int parent = -1;  ///< Index of the parent node; -1 is the model's root object.
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One;
    std::shared_ptr<const Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;  ///< One for each part of the mesh.
    std::vector<int> joints;                           ///< Nodes that move a skinned mesh.
};

/// The keys of one local property of one node.
struct ModelChannel {
    enum class Property { Position, Rotation, Scale };

    int node = 0;
    Property property = Property::Position;
    bool stepped = false;         ///< Holds each key instead of blending to the next.
    std::vector<float> times;     ///< Seconds, ascending; never empty.
    std::vector<Vec3> vectors;    ///< One for each time, of a position or a scale.
    std::vector<Quat> rotations;  ///< One for each time, of a rotation.
};

struct ModelAnimation {
    std::string name;
    float length = 0.0f;  ///< Seconds.
    std::vector<ModelChannel> channels;
};

/// A binary glTF file as plain data, mirrored in x into the engine's left-handed space.
/// Instantiating the file as a template gives a root object with the nodes as its descendants.
struct Model {
    /// For `LoadAsset`.
    static std::shared_ptr<Model> Load(const std::string& path);
    /// The template that a model file stands for.
    static Json Import(const std::string& path);
    /// Takes the bytes of a .glb file; throws, naming `name`, if they are faulty.
    static Model Parse(std::string_view bytes, const std::string& name);

    /// The names from below the root object down to a node, joined by '/'.
    std::string PathOf(int node) const;
    const ModelNode* FindNode(std::string_view name) const;

    std::vector<ModelNode> nodes;  ///< Parents come before their children.
    std::vector<ModelAnimation> animations;
};

}  // namespace Engine
