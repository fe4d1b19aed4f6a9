#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/type.h"

namespace Game::TypeExtensions {

inline constexpr int DEFAULT_COMPARISON_VALUE = 100;

/// How close `childrenType` is to its base `type`: 100, plus one for each step of inheritance.
/// Throws if it does not derive from it. To choose by this score, use a `NearestTypeMap`.
int Comparison(Engine::Type type, Engine::Type childrenType);

// These search the classes that the type table lists, in its order.

/// The concrete classes below `baseType`.
std::vector<Engine::Type> GetImplementations(Engine::Type baseType);
/// The classes below `baseType`, abstract ones included.
std::vector<Engine::Type> GetAllImplementations(Engine::Type baseType);
/// The concrete classes below `baseType`, and itself if it is concrete.
std::vector<Engine::Type> GetAssignableTypes(Engine::Type baseType);
/// The class named by "Module Namespace.Class". Only the class's own name counts.
std::optional<Engine::Type> CustomGetType(std::string_view typeName);

}  // namespace Game::TypeExtensions
