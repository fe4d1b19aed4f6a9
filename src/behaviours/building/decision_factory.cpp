/*
 * Indexes the factories by the config class that each serves, then passes a config on to the one
 * found for its class.
 */
#include "behaviours/building/decision_factory.h"

namespace Game {

CompositeDecisionFactory::CompositeDecisionFactory(Engine::All<DecisionFactory> factories) {
    for (const DecisionFactory* factory : factories) {
        _factories.Add(factory->ServicedConfigType(), factory);
    }
}

std::unique_ptr<IDecision> CompositeDecisionFactory::Create(const DecisionConfig& config,
                                                            UnitId unitId) const {
    const Engine::Type type = Engine::Type::Of(config);
    const auto* factory = _factories.Find(type);
    // Find yields a pointer to the stored pointer, hence the double dereference below.
    if (!factory) {
        throw std::runtime_error("No factory found for " + type.Name());
    }
    return (*factory)->Create(config, unitId);
}

}  // namespace Game
