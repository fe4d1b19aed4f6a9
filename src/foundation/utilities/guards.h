#pragma once

#include <stdexcept>

#include "engine/core/type.h"

namespace Engine {
class AssetReference;
}

namespace Game {

/// What a pointer, handle or asset points at. Throws, naming the type, if that is nothing.
template <class Pointer>
auto& ThrowIfNull(const Pointer& pointer) {
    if (!pointer) {
        throw std::invalid_argument("Value cannot be null: " +
                                    Engine::Type::Of<decltype(*pointer)>().Name());
    }
    return *pointer;
}

/// Throws for a reference that names nothing.
void ThrowIfRuntimeKeyIsInvalid(const Engine::AssetReference& reference);

}  // namespace Game
