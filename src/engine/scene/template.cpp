/*
 * Holds a JSON description and makes live objects from it. Reading a field stores a path or an
 * expanded node; the document behind a path is fetched by `Root` on first use and then kept. Both
 * ways to instantiate build first, place next and bring to life last, so that components wake in
 * their final place.
 */
#include "engine/scene/template.h"

#include "engine/scene/content.h"
#include "engine/scene/type_table.h"
#include "engine/scene/world.h"

namespace Engine {

Template Template::FromNode(const Json& node) {
    Template made;
    made._root = std::make_shared<const Json>(Content::Get().Expand(node));
    return made;
}

std::string Template::Name() const {
    const Json* name = Root().Find("name");
    return name ? name->AsString() : "";
}

std::optional<Type> Template::FindComponentType(Type base) const {
    if (const Json* components = Root().Find("components")) {
        for (const Json::Member& component : components->AsObject()) {
            // Keys can be numbered, as in "BoxCollider#2", so the raw key is not looked up. A
            // class that is not in the table is passed over.
            const auto* entry = TypeTable::Get().Find(World::ClassNameOf(component.name));
            if (entry && entry->type.DerivesFrom(base)) {
                return entry->type;
            }
        }
    }
    return std::nullopt;
}

const Json& Template::Root() const {
    if (!*this) {
        throw std::logic_error("A template was used that is not set");
    }
    if (!_root) {
        _root = Content::Get().Document(_path);
    }
    return *_root;
}

SceneObject& Template::Instantiate(Transform* parent) const {
    World& world = World::Get();
    SceneObject& object = world.Build(*this);
    object.GetTransform().SetParentKeepingLocalPose(parent);
    world.BringToLife(object);
    return object;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
    World& world = World::Get();
    SceneObject& object = world.Build(*this);
    // `SetPose` works out the local pose from the current parent, so the parent has to be linked
    // first.
    object.GetTransform().SetParentKeepingLocalPose(parent);
    object.GetTransform().SetPose(position, rotation);
    world.BringToLife(object);
    return object;
}

void Template::ReadJson(const Json& json, const ReadContext&) {
    // Only the existence of the file is checked here; its content waits for `Root`.
    if (json.IsString() && !Content::Get().Exists(json.AsString())) {
        throw DataError(Format("there is no file \"{0}\"", json.AsString()));
    }
    *this = json.IsString() ? Template(json.AsString()) : FromNode(json);
}

}  // namespace Engine
