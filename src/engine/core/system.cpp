#include "engine/core/system.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Engine {
namespace {

SystemRegistry* current = nullptr;

}  // namespace

SystemRegistry::SystemRegistry() {
    if (current) {
        throw std::logic_error("Only one runtime can exist at a time");
    }
    current = this;
}

SystemRegistry::~SystemRegistry() {
    while (!_entries.empty()) {
        Entry entry = std::move(_entries.back());
        _entries.pop_back();
        entry.object.reset();
        _slots[entry.slot] = nullptr;
    }
    current = nullptr;
}

bool SystemRegistry::Exists() {
    return current != nullptr;
}

SystemRegistry& SystemRegistry::Current() {
    if (!current) {
        throw std::logic_error("The engine was used without a runtime");
    }
    return *current;
}

void SystemRegistry::Step(Phase phase) {
    // By index: a step may bring a further system into use.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (System* system = _entries[i].system) {
            Guarded([&] { system->Step(phase); });
        }
    }
}

void SystemRegistry::Stop() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (System* system = _entries[i].system) {
            Guarded([&] { system->Stop(); });
        }
    }
}

std::size_t SystemRegistry::NextSlot() {
    static std::size_t count = 0;
    return count++;
}

void SystemRegistry::Add(Entry entry) {
    if (entry.slot >= _slots.size()) {
        _slots.resize(entry.slot + 1);
    }
    _slots[entry.slot] = entry.object.get();
    _entries.push_back(std::move(entry));
}

}  // namespace Engine
