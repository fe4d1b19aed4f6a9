/*
 * Measures the distance between a class and its base, and searches the engine's type table. The
 * three list functions share one filter and differ only in whether they admit the base itself and
 * abstract classes.
 */
#include "foundation/types/type_extensions.h"

#include <stdexcept>

#include "engine/scene/type_table.h"

namespace Game::TypeExtensions {
namespace {

using Entry = Engine::TypeTable::Entry;

template <class Condition>
std::vector<Engine::Type> GetAllMatchingTypes(Engine::Type baseType, Condition condition) {
    std::vector<Engine::Type> types;
    for (const Entry& entry : Engine::TypeTable::Get().Entries()) {
        if (entry.type.DerivesFrom(baseType) && condition(entry)) {
            types.push_back(entry.type);
        }
    }
    return types;
}

}  // namespace

int Comparison(Engine::Type type, Engine::Type childrenType) {
    const std::optional<int> steps = childrenType.StepsTo(type);
    if (!steps) {
        throw std::invalid_argument(childrenType.Name() + " does not derive from " + type.Name());
    }
    // A lower score is nearer: a direct base scores 101 and the base above it 102.
    return DEFAULT_COMPARISON_VALUE + *steps;
}

std::vector<Engine::Type> GetImplementations(Engine::Type baseType) {
    // The base has to be excluded by hand, because `DerivesFrom` also holds between a type and
    // itself.
    return GetAllMatchingTypes(
        baseType, [&](const Entry& entry) { return entry.type != baseType && !entry.isAbstract; });
}

std::vector<Engine::Type> GetAllImplementations(Engine::Type baseType) {
    return GetAllMatchingTypes(baseType,
                               [&](const Entry& entry) { return entry.type != baseType; });
}

std::vector<Engine::Type> GetAssignableTypes(Engine::Type baseType) {
    return GetAllMatchingTypes(baseType, [](const Entry& entry) { return !entry.isAbstract; });
}

std::optional<Engine::Type> CustomGetType(std::string_view typeName) {
    // Keeps what follows the last space, dot or colon: "Core Game.Shop" becomes "Shop". A name
    // with none of these is used whole.
    const std::size_t separator = typeName.find_last_of(" .:");
    if (separator != std::string_view::npos) {
        typeName.remove_prefix(separator + 1);
    }
    const Entry* entry = Engine::TypeTable::Get().Find(typeName);
    return entry ? std::optional(entry->type) : std::nullopt;
}

}  // namespace Game::TypeExtensions
