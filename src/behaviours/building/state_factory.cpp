/*
 * Indexes the factories by the info class that each serves, then passes an info on to the one
 * found for its class.
 */
#include "behaviours/building/state_factory.h"

namespace Game {

CompositeStateFactory::CompositeStateFactory(Engine::All<StateFactory> factories) {
    for (const StateFactory* factory : factories) {
        _factories.Add(factory->ServicedInfoType(), factory);
    }
}

std::unique_ptr<UnitState> CompositeStateFactory::Create(const StateInfo& info,
                                                         UnitId unitId) const {
    const Engine::Type type = Engine::Type::Of(info);
    const auto* factory = _factories.Find(type);
    // Null here means that the lookup found no entry; otherwise it points to the stored factory
    // pointer.
    if (!factory) {
        throw std::runtime_error("No factory found for " + type.Name());
    }
    return (*factory)->Create(info, unitId);
}

}  // namespace Game
