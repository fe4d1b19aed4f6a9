/*
 * Sorts and thins a list of names as it is read, and picks random entries from the service's copy.
 */
#include "units/names/names_service.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Game {

void NameCollection::Describe(Engine::Fields& fields) {
    fields.Required("names", names);
    if (!fields.IsReading()) {
        return;
    }
    if (names.empty()) {
        throw Engine::DataError("expected at least one name");
    }
    std::ranges::sort(names);
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

const std::string& NamesService::GetRandomName() const {
    return _names.at(std::size_t(Engine::Random::Range(0, NameCount())));
}

}  // namespace Game
