/*
 * Keeps one object per type, in a slot numbered by `NextSlot`, and steps those that are systems in
 * the order in which they were added. Destruction runs the other way, with the registry still
 * current, so destructors can call `Use`.
 */
#include "engine/core/system.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Engine {

SystemRegistry::SystemRegistry() {
    if (_current) {
        throw std::logic_error("Only one runtime can exist at a time");
    }
    _current = this;
}

SystemRegistry::~SystemRegistry() {
    _systems.clear();
    while (!_entries.empty()) {
        Entry entry = std::move(_entries.back());
        // Taken off the list first, as the destructor may add something new by `Use`, which the
        // loop then destroys too.
        _entries.pop_back();
        entry.object.reset();
        _slots[entry.slot] = nullptr;
    }
    _current = nullptr;
}

void SystemRegistry::ThrowWithoutRuntime() {
    throw std::logic_error("The engine was used without a runtime");
}

void SystemRegistry::Step(Phase phase) {
    // By index: a step may bring a further system into use.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        System* system = _systems[i];
        Guarded([&] { system->Step(phase); });
    }
}

void SystemRegistry::Stop() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (System* system = _entries[i].system) {
            Guarded([&] { system->Stop(); });
        }
    }
}

// The numbers belong to the types and outlast a registry, so a later one can have gaps in
// `_slots`.
std::size_t SystemRegistry::NextSlot() {
    static std::size_t count = 0;
    return count++;
}

// Called once the object is fully made, so what its constructor uses is added earlier, steps
// earlier and is destroyed later.
void SystemRegistry::Add(Entry entry) {
    if (entry.slot >= _slots.size()) {
        _slots.resize(entry.slot + 1);
    }
    _slots[entry.slot] = entry.object.get();
    if (entry.system) {
        _systems.push_back(entry.system);
    }
    _entries.push_back(std::move(entry));
}

}  // namespace Engine
