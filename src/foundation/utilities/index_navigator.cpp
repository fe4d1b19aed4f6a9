/*
 * Maps an index past the list to a repeatable position by seeding a fresh generator with that
 * index.
 */
#include "foundation/utilities/index_navigator.h"

#include "engine/core/random.h"

namespace Game::IndexNavigator {

int GetRandom(int index, int count) {
    return index < count ? index : Engine::RandomGenerator(index).Range(0, count);
}

}  // namespace Game::IndexNavigator
