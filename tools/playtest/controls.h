// Finds what a person would touch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Playtest {

/// The visible objects that a view lists under that field name; "name:2" is the third of a list.
std::vector<Engine::SceneObject*> FindControls(const std::string& name);

/// A pixel at which a finger reaches the control, or one inside it. Empty if all of it is covered.
std::optional<Engine::Vec2> FindTouchPoint(Engine::SceneObject& control);
std::optional<Engine::Vec2> FindTouchPoint(const std::string& name);

}  // namespace Playtest
