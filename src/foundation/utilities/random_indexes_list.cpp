/*
 * Draws numbers without repetition from a shrinking bag. Draws by position and plain random draws
 * go through `TakeAt`, while a draw with exclusions picks from a filtered copy and then removes by
 * value. Positions and values agree only until the first removal: once 0 has left {0, 1, 2},
 * position 0 holds 1.
 */
#include "foundation/utilities/random_indexes_list.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "foundation/extensions/collection_extensions.h"

namespace Game {

RandomIndexesList::RandomIndexesList(int count)
    : _indexes(ArrayExtension::CreateIntArrayFromRange(0, count)) {}

int RandomIndexesList::Value() {
    return _indexes.empty() ? -1 : TakeAt(Engine::Random::Range(0, Count()));
}

int RandomIndexesList::GetByIndex(int index) {
    return HasPosition(index) ? TakeAt(index) : Value();
}

int RandomIndexesList::GetByIndex(int index, const std::vector<int>& skipped) {
    if (HasPosition(index)) {
        // A valid position wins even if its value is in `skipped`.
        return TakeAt(index);
    }
    std::vector<int> allowed = _indexes;
    std::erase_if(allowed, [&](int value) { return ListExtensions::Contains(skipped, value); });
    if (allowed.empty()) {
        throw std::out_of_range("There is no index left to draw");
    }
    const int value = ArrayExtension::Random(allowed);
    // Positions in the filtered copy differ from those in the bag, so the number is removed by
    // value. The numbers are distinct, so exactly one goes.
    RemoveValue(value);
    return value;
}

void RandomIndexesList::RemoveValue(int value) {
    std::erase(_indexes, value);
}

void RandomIndexesList::RemoveValues(const std::vector<int>& values) {
    for (const int value : values) {
        RemoveValue(value);
    }
}

int RandomIndexesList::TakeAt(int index) {
    // Read before erasing, which moves the later entries down.
    const int value = _indexes[index];
    _indexes.erase(_indexes.begin() + index);
    return value;
}

}  // namespace Game
