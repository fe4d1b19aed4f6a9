/*
 * Turns the list of named points into a map in `Initialize`, so that later lookups by name go to
 * the map and not to the list.
 */
#include "units/characters/character_points.h"

#include <stdexcept>

#include "engine/core/enum.h"

namespace Game {

void CharacterPoint::Describe(Engine::Fields& fields) {
    fields.Required("name", name);
    fields.Required("transform", transform);
}

void CharacterPoints::Initialize() {
    // Lets `Initialize` run again; otherwise each name would then count as a duplicate.
    _pointsDictionary.clear();
    for (const CharacterPoint& point : _points) {
        // `emplace` keeps an existing entry and yields false, which reveals the repeat.
        if (!_pointsDictionary.emplace(point.name, point.transform).second) {
            throw std::invalid_argument(GetObject().Path() + " has two points named " +
                                        Engine::EnumName(point.name));
        }
    }
}

Engine::Transform* CharacterPoints::operator[](CharacterPointName name) const {
    const auto found = _pointsDictionary.find(name);
    return found == _pointsDictionary.end() ? nullptr : found->second.Get();
}

}  // namespace Game
