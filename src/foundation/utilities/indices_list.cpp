/*
 * Keeps a list of ints that is never empty when built, and guards removal by position.
 */
#include "foundation/utilities/indices_list.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "foundation/extensions/collection_extensions.h"

namespace Game {

IndicesList::IndicesList(std::vector<int> indices) : _indices(std::move(indices)) {
    if (_indices.empty()) {
        // Gives `RandomIndex` and position 0 something to work on from the start; `RemoveAt` can
        // still empty the list later.
        _indices.push_back(0);
    }
}

bool IndicesList::Contains(int value) const {
    return ListExtensions::Contains(_indices, value);
}

int IndicesList::RandomIndex() const {
    return Engine::Random::Range(0, Count());
}

void IndicesList::RemoveAt(int position) {
    // `Count()` itself is refused too, since erasing the end iterator is undefined.
    if (position < 0 || position >= Count()) {
        throw std::out_of_range(Engine::Format("The list has no position {0}", position));
    }
    _indices.erase(_indices.begin() + position);
}

}  // namespace Game
