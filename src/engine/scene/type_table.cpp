/*
 * Keeps the listed classes in a vector, in the order they came, and finds them through a map from
 * name to index.
 */
#include "engine/scene/type_table.h"

namespace Engine {

// The pointer lasts only until the next Add, which may reallocate the vector.
const TypeTable::Entry* TypeTable::Find(std::string_view name) const {
    const auto found = _indices.find(name);
    return found == _indices.end() ? nullptr : &_entries[found->second];
}

const TypeTable::Entry& TypeTable::Require(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) {
        throw DataError(Format("the type table lists no class \"{0}\"", name));
    }
    return *entry;
}

void TypeTable::Add(Entry entry) {
    if (const Entry* known = Find(entry.name)) {
        if (known->type != entry.type) {
            throw std::logic_error(Format("Two classes are listed as \"{0}\"", entry.name));
        }
        // Listing the same class twice under one name changes nothing.
        return;
    }
    _indices[entry.name] = _entries.size();
    _entries.push_back(std::move(entry));
}

}  // namespace Engine
