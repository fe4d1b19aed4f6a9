/*
 * Rejects sizes that a pool cannot work with, before it makes its first element.
 */
#include "foundation/pools/pool_settings.h"

#include <stdexcept>

namespace Game {

void PoolSettings::CheckSettings() const {
    if (MaxCapacity <= 0) {
        throw std::invalid_argument("Max capacity must be greater than 0 (MaxCapacity)");
    }
    // With a step of 0, a pool that has run dry would allocate nothing and then pop from an empty
    // stack.
    if (SizeIncrementStep <= 0) {
        throw std::invalid_argument(
            "Size increment step must be greater than 0 (SizeIncrementStep)");
    }
    if (InitialCapacity < 0) {
        throw std::invalid_argument("Initial capacity must be non-negative (InitialCapacity)");
    }
}

}  // namespace Game
