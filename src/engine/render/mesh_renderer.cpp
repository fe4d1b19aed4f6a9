/*
 * Resolves mesh names to shared meshes, enters enabled renderers in the render world and works out
 * their world bounds. A name is either a built-in shape or a node of a model, which also supplies
 * materials. Skinned renderers replace the object's pose with those of their joints, for the
 * bounds and for the matrices alike.
 */
#include "engine/render/mesh_renderer.h"

#include <optional>

#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/render/render_world.h"
#include "engine/render/vector_math.h"

namespace Engine {
namespace {

struct BasicMeshes {
    BasicMeshes() {
        MeshBuilder builder;
        builder.AddBox(Vec3::One * -0.5f, Vec3::One * 0.5f);
        cube = builder.Build();
        // Has its own coordinates so that a picture fills it once from 0 to 1; projected ones
        // would run from -0.5 to 0.5.
        builder.AddQuad({{{0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}}},
                        Vec3::Forward, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
        quad = builder.Build();
    }

    Asset<const Mesh> cube;
    Asset<const Mesh> quad;
};

/// After the '#' stands the node's name or index.
const ModelNode* FindMeshNode(const std::string& reference) {
    const std::size_t mark = reference.find('#');
    if (mark == std::string::npos) {
        return nullptr;
    }
    const Model& model = *LoadAsset<Model>(reference.substr(0, mark));
    const std::string name = reference.substr(mark + 1);
    const std::optional<int> index = ParseInt(name);
    // A negative index becomes huge when cast and fails the range test. Numbers out of range are
    // then tried as names.
    const ModelNode* node = index && std::size_t(*index) < model.nodes.size()
                                ? &model.nodes[std::size_t(*index)]
                                : model.FindNode(name);
    return node && node->mesh ? node : nullptr;
}

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    std::string mesh;
    fields("mesh", mesh);
    if (!mesh.empty()) {
        // Comes before the base class's fields, so that what those read is applied after the
        // materials of a model node.
        UseMeshNamed(mesh);
    }
    Renderer::Describe(fields);
}

void MeshRenderer::UseMeshNamed(const std::string& name) {
    if (name == "cube") {
        _mesh = Use<BasicMeshes>().cube;
    } else if (name == "quad") {
        _mesh = Use<BasicMeshes>().quad;
    } else if (const ModelNode* node = FindMeshNode(name)) {
        _mesh = node->mesh;
        SetMaterials(node->materials);
    } else {
        throw DataError(Format("there is no mesh \"{0}\"", name)).Within("mesh");
    }
}

void MeshRenderer::OnEnable() {
    // Looked up on enabling, so a later change of parents does not show until the next time.
    _isForeground = GetComponentInParent<Foreground>() != nullptr;
    RenderWorld::Get().meshes.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(RenderWorld::Get().meshes, this);
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("joints", _joints);
}

// Encloses a box around each joint that moves vertices. A skinned vertex is a weighted average of
// places within those boxes, so it stays inside the whole. A radius of 0.5 under a scale of 2
// reaches 1 metre.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::optional<Bounds> bounds;
    for (std::size_t joint = 0; GetMesh() && joint < GetMesh()->JointRadii().size(); ++joint) {
        if (const float radius = GetMesh()->JointRadii()[joint]; radius >= 0.0f) {
            const Mat4& toWorld = JointToWorld(joint);
            const Bounds reach = Bounds::At(toWorld.Translation(), radius * LargestScale(toWorld));
            // Starting from the first box keeps the origin out of the result.
            bounds = bounds.value_or(reach);
            bounds->Include(reach);
        }
    }
    return bounds ? *bounds : MeshRenderer::WorldBounds();
}

// Needs a mesh. It appends without clearing, one matrix for each inverse bind pose, even if fewer
// joints are listed.
void SkinnedMeshRenderer::AppendJoints(std::vector<Mat4>& matrices) const {
    const std::vector<Mat4>& inverseBindPoses = GetMesh()->Data().inverseBindPoses;
    for (std::size_t joint = 0; joint < inverseBindPoses.size(); ++joint) {
        // Right to left: from the mesh into the joint's space, then to where the joint is now.
        matrices.push_back(JointToWorld(joint) * inverseBindPoses[joint]);
    }
}

const Mat4& SkinnedMeshRenderer::JointToWorld(std::size_t joint) const {
    return (joint < _joints.size() && _joints[joint] ? *_joints[joint] : GetTransform())
        .LocalToWorld();
}

}  // namespace Engine
