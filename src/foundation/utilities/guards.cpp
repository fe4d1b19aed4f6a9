/*
 * Rejects an asset reference with an invalid runtime key by throwing, which spares callers a
 * branch.
 */
#include "foundation/utilities/guards.h"

#include "engine/scene/addressables.h"

namespace Game {

void ThrowIfRuntimeKeyIsInvalid(const Engine::AssetReference& reference) {
    if (!reference.IsRuntimeKeyValid()) {
        throw std::invalid_argument("AssetReference Runtime Key Is Invalid");
    }
}

}  // namespace Game
