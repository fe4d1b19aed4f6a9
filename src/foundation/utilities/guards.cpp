#include "foundation/utilities/guards.h"

#include "engine/scene/addressables.h"

namespace Game {

const Engine::AssetReference& ThrowIfRuntimeKeyIsInvalid(const Engine::AssetReference& reference) {
    if (!reference.IsRuntimeKeyValid()) {
        throw std::invalid_argument("AssetReference Runtime Key Is Invalid");
    }
    return reference;
}

}  // namespace Game
