/*
 * Drives one unit through its graph. While enabled it listens to the fixed update: the current
 * state runs first, then its transitions are tried in their order, and the first to name a state
 * moves the machine there. The pointer to the current state is the key to its transitions.
 */
#include "behaviours/runtime/unit_behaviour.h"

#include "foundation/ticks/updater.h"

namespace Game {

UnitBehaviour::UnitBehaviour(IFixedUpdater& updater, std::vector<std::unique_ptr<UnitState>> states,
                             TransitionMap transitionMap)
    : _updater(updater),
      _stateMachine(std::move(states)),
      _transitionMap(std::move(transitionMap)) {}

void UnitBehaviour::Enable() {
    if (!std::exchange(_isEnabled, true)) {
        _updater.OnFixedUpdate.Subscribe(this, &UnitBehaviour::Update);
    }
}

void UnitBehaviour::Disable() {
    // Only an enabled behaviour leaves its state here, so Dispose may follow a Disable without a
    // second exit.
    if (std::exchange(_isEnabled, false)) {
        _updater.OnFixedUpdate.Unsubscribe(this);
        _stateMachine.ExitCurrentState();
    }
}

void UnitBehaviour::Dispose() {
    Disable();
    _stateMachine.Dispose();
}

void UnitBehaviour::Update(float deltaTime) {
    const UnitState* state = _stateMachine.CurrentState();
    // A state needs an entry in the map, even one with no transitions, or its own Update is not
    // run either.
    const auto found = _transitionMap.find(state);
    if (!_isEnabled || found == _transitionMap.end()) {
        return;
    }

    // The tick may make the service drop its pointer to this behaviour. This copy keeps the
    // object, and the transitions used below, until the method returns.
    const std::shared_ptr<UnitBehaviour> keepAlive = shared_from_this();
    _stateMachine.Update(deltaTime);

    std::vector<Transition>& transitions = found->second;
    for (Transition& transition : transitions) {
        if (_stateMachine.CurrentState() != state) {
            return;  // The tick has set off something that stopped or removed the unit.
        }
        transition.Enter();
        if (const std::optional<Engine::Type> next = transition.TryGetNextState(deltaTime)) {
            // All are left before the new state is entered, so that their decisions start afresh
            // on the next visit. Exit passes over those that were not reached.
            for (Transition& tried : transitions) {
                tried.Exit();
            }
            _stateMachine.Enter(*next);
            return;
        }
    }
}

}  // namespace Game
