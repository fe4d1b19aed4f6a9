#pragma once

namespace Game {

class IState {
public:
    virtual ~IState() = default;

    /// `from` is null for the first state. The machine still names `from` as its current state.
    virtual void Enter(IState* from) = 0;
};

/// A state that is told when it is left.
class IExitableState : public IState {
public:
    /// `to` is null when no state follows.
    virtual void Exit(IState* to) = 0;
};

}  // namespace Game
