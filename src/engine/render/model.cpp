/*
 * Loads models and rewrites their flat node list as a nested object template. Import walks the
 * nodes from the root down, and nodes with a mesh get a renderer that refers back to the model by
 * path and index.
 */
#include "engine/render/model.h"

#include "engine/scene/asset.h"
#include "engine/scene/content.h"

namespace Engine {
namespace {

Json ComponentsOf(const Model& model, const std::string& path, int index) {
    const ModelNode& node = model.nodes[std::size_t(index)];
    Json renderer;
    // The index stays unambiguous where names repeat, as in "models/desk.glb#4".
    renderer["mesh"] = Format("{0}#{1}", path, index);
    for (const int joint : node.joints) {
        renderer["joints"].Append(model.PathOf(joint));
    }
    return Json::Object({{node.joints.empty() ? "MeshRenderer" : "SkinnedMeshRenderer", renderer}});
}

void AddChildren(Json& parent, const Model& model, const std::string& path, int parentIndex) {
    // Parents precede children, so the search can start after the parent, and the recursion must
    // end. With parents -1, 0, 0, 1, node 0 receives 1 and 2, and node 1 receives 3.
    for (int index = parentIndex + 1; index < int(model.nodes.size()); ++index) {
        const ModelNode& node = model.nodes[std::size_t(index)];
        if (node.parent != parentIndex) {
            continue;
        }
        const Quat& turn = node.rotation;
        Json child = Json::Object({{"name", node.name},
                                   {"position", ToJson(node.position)},
                                   {"rotation", Json::Array({turn.x, turn.y, turn.z, turn.w})},
                                   {"scale", ToJson(node.scale)}});
        if (node.mesh) {
            child["components"] = ComponentsOf(model, path, index);
        }
        // Must finish before the child is moved into its parent.
        AddChildren(child, model, path, index);
        parent["children"].Append(std::move(child));
    }
}

// The first match wins; the pointer is valid as long as the vector is unchanged.
template <class Item>
const Item* FindByName(const std::vector<Item>& items, std::string_view name) {
    for (const Item& item : items) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Model> Model::Load(const std::string& path) {
    return std::make_shared<Model>(Parse(Content::Get().Read(path), path));
}

Json Model::Import(const std::string& path) {
    Json root = Json::Object();
    AddChildren(root, *LoadAsset<Model>(path), path, -1);
    return root;
}

// Climbs to a node without a parent, giving "Desk/Drawer" for a Drawer under Desk. An index out of
// range throws.
std::string Model::PathOf(int node) const {
    const ModelNode& own = nodes.at(std::size_t(node));
    return own.parent < 0 ? own.name : PathOf(own.parent) + "/" + own.name;
}

const ModelNode* Model::FindNode(std::string_view name) const {
    return FindByName(nodes, name);
}

}  // namespace Engine
