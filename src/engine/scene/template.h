// A template describes an object and its descendants:
//
//     {"name": "Door", "position": [0, 0, 2], "rotation": [0, 90, 0], "scale": 1,
//      "layer": "Default", "tag": "Obstacle", "active": true,
//      "components": {"BoxCollider": {...}, "BoxCollider#2": {"enabled": false}},
//      "children": [...]}
//
// It can build on other templates and on models; see content.h.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// As a field, a path or an object written out in place. A file is read when first needed.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : _path(std::move(path)) {}
    static Template FromNode(const Json& node);

    explicit operator bool() const { return _root || !_path.empty(); }
    /// Empty for one that was written out in place.
    const std::string& Path() const { return _path; }
    /// The name of its root object.
    std::string Name() const;
    /// The class of the first component on its root that is, or derives from, `base`.
    std::optional<Type> FindComponentType(Type base) const;
    /// The description, with nested templates applied. Throws for an empty template.
    const Json& Root() const;

    /// Makes a copy whose local pose is the template's. Its components are injected and, where
    /// active, awake on return. Throws `DataError`, leaving nothing behind, if the file is wrong.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// The same, placed in world space before anything wakes.
    SceneObject& Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;

    void ReadJson(const Json& json, const ReadContext& context);

private:
    std::string _path;
    mutable std::shared_ptr<const Json> _root;
};

/// A template that is known by a component on its root.
template <class T>
class TemplateOf : public Template {
public:
    using Template::Template;

    template <class... Args>
    T& Instantiate(Args... args) const {
        return Template::Instantiate(args...).template RequireComponent<T>();
    }
};

}  // namespace Engine
