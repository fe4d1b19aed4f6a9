#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "behaviours/runtime/decision.h"
#include "engine/core/container.h"
#include "foundation/types/nearest_type_map.h"

namespace Game {

/// Makes the decision that goes with one config class.
class DecisionFactory {
public:
    virtual ~DecisionFactory() = default;

    virtual Engine::Type ServicedConfigType() const = 0;
    /// The decision keeps a reference to `config`. Throws for a class that it does not serve.
    virtual std::unique_ptr<IDecision> Create(const DecisionConfig& config,
                                              UnitId unitId) const = 0;
};

/// The container supplies whatever services the decision's constructor names.
template <class TDecision>
class DecisionFactoryOf final : public DecisionFactory {
public:
    using TConfig = typename TDecision::ConfigType;

    explicit DecisionFactoryOf(Engine::Container& container) : _container(container) {}

    Engine::Type ServicedConfigType() const override { return Engine::Type::Of<TConfig>(); }

    std::unique_ptr<IDecision> Create(const DecisionConfig& config, UnitId unitId) const override {
        const auto* typed = dynamic_cast<const TConfig*>(&config);
        if (!typed) {
            throw std::invalid_argument("Expected type " + ServicedConfigType().Name() +
                                        ", but got " + Engine::Type::Of(config).Name());
        }
        return _container.Make<TDecision>(unitId, std::cref(*typed));
    }

private:
    Engine::Container& _container;
};

/// Hands each config to the factory of its class, or of its nearest base.
class CompositeDecisionFactory {
public:
    /// Throws if two factories serve one class.
    explicit CompositeDecisionFactory(Engine::All<DecisionFactory> factories);

    std::unique_ptr<IDecision> Create(const DecisionConfig& config, UnitId unitId) const;

private:
    NearestTypeMap<const DecisionFactory*> _factories;
};

}  // namespace Game
