/*
 * Tells whether a registry lists a unit, by a linear search.
 */
#include "units/core/unit_service.h"

#include <algorithm>

namespace Game {

bool IUnitService::Contains(UnitId unitId) const {
    // Both calls to `Units()` must yield the same vector.
    return std::ranges::find(Units(), unitId) != Units().end();
}

}  // namespace Game
