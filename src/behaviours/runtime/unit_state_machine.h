#pragma once

#include <memory>
#include <vector>

#include "behaviours/runtime/unit_state.h"
#include "foundation/state_machine/state_machine.h"

namespace Game {

class IUnitStateMachine : public IStateMachine<UnitState> {
public:
    /// Ticks the current state, if there is one.
    virtual void Update(float deltaTime) = 0;
    /// Leaves it with no current state.
    virtual void ExitCurrentState() = 0;
};

/// Owns the states of one unit.
class UnitStateMachine final : public StateMachine<UnitState, IUnitStateMachine> {
public:
    /// Throws if two states are of one class.
    explicit UnitStateMachine(std::vector<std::unique_ptr<UnitState>> states);

    void Update(float deltaTime) override;
    void ExitCurrentState() override { SetCurrentState(nullptr); }

private:
    std::vector<std::unique_ptr<UnitState>> _ownedStates;
};

}  // namespace Game
