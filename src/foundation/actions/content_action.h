#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/scene_object.h"

namespace Game {

/// A component with operations that content can call by name.
class IActionTarget {
public:
    using ActionTable = std::map<std::string, std::function<void()>>;

    virtual ~IActionTarget() = default;
    virtual ActionTable Actions() = 0;
};

/// A call that content wires up: {"target": "Hand", "action": "ActivateShopClick"}.
class ContentAction {
public:
    void Describe(Engine::Fields& fields);

    /// Runs it on each of the target's components that has it, and throws if none has. Does
    /// nothing without a target.
    void Invoke() const;

private:
    Engine::Handle<Engine::SceneObject> _target;
    std::string _action;
};

}  // namespace Game
