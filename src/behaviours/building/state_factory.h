#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "behaviours/runtime/unit_state.h"
#include "engine/core/container.h"
#include "foundation/types/nearest_type_map.h"

namespace Game {

/// Makes the state that goes with one info class.
class StateFactory {
public:
    virtual ~StateFactory() = default;

    virtual Engine::Type ServicedInfoType() const = 0;
    /// The state keeps a reference to `info`. Throws for a class that it does not serve.
    virtual std::unique_ptr<UnitState> Create(const StateInfo& info, UnitId unitId) const = 0;
};

/// The container supplies whatever services the state's constructor names.
template <class TState>
class StateFactoryOf final : public StateFactory {
public:
    using TInfo = typename TState::InfoType;

    explicit StateFactoryOf(Engine::Container& container) : _container(container) {}

    Engine::Type ServicedInfoType() const override { return Engine::Type::Of<TInfo>(); }

    std::unique_ptr<UnitState> Create(const StateInfo& info, UnitId unitId) const override {
        const auto* typed = dynamic_cast<const TInfo*>(&info);
        if (!typed) {
            throw std::invalid_argument("Expected type " + ServicedInfoType().Name() +
                                        ", but got " + Engine::Type::Of(info).Name());
        }
        return _container.Make<TState>(unitId, std::cref(*typed));
    }

private:
    Engine::Container& _container;
};

/// Hands each info to the factory of its class, or of its nearest base.
class CompositeStateFactory {
public:
    /// Throws if two factories serve one class.
    explicit CompositeStateFactory(Engine::All<StateFactory> factories);

    std::unique_ptr<UnitState> Create(const StateInfo& info, UnitId unitId) const;

private:
    NearestTypeMap<const StateFactory*> _factories;
};

}  // namespace Game
