#pragma once

#include <map>
#include <memory>
#include <vector>

#include "behaviours/runtime/transition.h"
#include "behaviours/runtime/unit_state_machine.h"

namespace Game {

class IFixedUpdater;

class IUnitBehaviour {
public:
    virtual ~IUnitBehaviour() = default;

    virtual bool IsEnabled() const = 0;
    /// Starts ticking.
    virtual void Enable() = 0;
    /// Stops ticking, and leaves the current state.
    virtual void Disable() = 0;
    virtual void Dispose() = 0;
};

/// One unit's graph at work. Each fixed step runs the current state, and then takes the first of
/// its transitions that names a target. It is shared, since a tick may remove its own unit.
class UnitBehaviour final : public IUnitBehaviour,
                            public Engine::Owner,
                            public std::enable_shared_from_this<UnitBehaviour> {
public:
    using TransitionMap = std::map<const UnitState*, std::vector<Transition>>;

    UnitBehaviour(IFixedUpdater& updater, std::vector<std::unique_ptr<UnitState>> states,
                  TransitionMap transitionMap);

    bool IsEnabled() const override { return _isEnabled; }
    void Enable() override;
    void Disable() override;
    void Dispose() override;

    IUnitStateMachine& StateMachine() { return _stateMachine; }

private:
    void Update(float deltaTime);

    IFixedUpdater& _updater;
    UnitStateMachine _stateMachine;
    TransitionMap _transitionMap;
    bool _isEnabled = false;
};

}  // namespace Game
