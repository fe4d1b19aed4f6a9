// Moves between a fixed set of states, named by their class. There is no transition table: whoever
// asks for a state gets it. A change runs the old state's `Exit` and the new one's `Enter`, records
// the new state, and then tells the listeners.
//
// Changes never interleave. One that is asked for from inside an `Exit` or an `Enter`, say by a
// handler that the state has set off, follows as soon as the running change is complete.
#pragma once

#include <concepts>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "engine/core/type.h"
#include "foundation/state_machine/state.h"
#include "foundation/types/nearest_type_map.h"

namespace Game {

template <class TState>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// Null before the first change.
    virtual TState* CurrentState() const = 0;

    /// Enters the state of that class, or of its nearest base. Throws if there is none.
    virtual void Enter(Engine::Type stateType) = 0;

    template <std::derived_from<TState> TEnterState>
    void Enter() {
        Enter(Engine::Type::Of<TEnterState>());
    }

    /// Null unless the machine has a state of that class.
    template <std::derived_from<TState> TSearchState>
    TSearchState* TryGetState() const {
        return dynamic_cast<TSearchState*>(FindState(Engine::Type::Of<TSearchState>()));
    }

    Engine::Signal<TState*, TState*> OnStateChanged;  ///< From and to; either may be null.

protected:
    virtual TState* FindState(Engine::Type stateType) const = 0;
};

/// Does not own its states, which must outlive its use. `Contract` may extend `IStateMachine`.
template <class TState, class Contract = IStateMachine<TState>>
class StateMachine : public Contract {
public:
    using IStateMachine<TState>::Enter;

    TState* CurrentState() const override { return _current; }

    void Enter(Engine::Type stateType) override {
        TState* state = FindState(stateType);
        if (!state) {
            throw std::runtime_error("State " + stateType.Name() + " not found");
        }
        if (state == _destination) {
            Engine::Log::Warning("Trying to enter the same state");
            return;
        }
        SetCurrentState(state);
    }

    /// Leaves the current state without telling the listeners, and forgets all states.
    virtual void Dispose() {
        if (std::exchange(_isDisposed, true)) {
            return;
        }
        if (!_isChanging) {
            TryExitCurrentState(nullptr);
        }
        _states.Clear();
    }

protected:
    StateMachine() = default;

    explicit StateMachine(const std::vector<TState*>& states) {
        for (TState* state : states) {
            AddState(*state);
        }
    }

    void AddState(TState& state) {
        const Engine::Type type = Engine::Type::Of(state);
        if (_states.Contains(type)) {
            throw std::invalid_argument("State " + type.Name() + " already exists!");
        }
        _states.Add(type, &state);
    }

    /// Null leaves the current state without entering another.
    void SetCurrentState(TState* state) {
        _destination = state;
        _requests.push_back(state);
        if (_isChanging) {
            return;
        }
        try {
            while (!_requests.empty() && !_isDisposed) {
                TState* next = _requests.front();
                _requests.erase(_requests.begin());
                ChangeTo(next);
            }
        } catch (...) {
            _isChanging = false;
            _destination = _current;
            _requests.clear();
            throw;
        }
    }

    TState* FindState(Engine::Type stateType) const override {
        TState* const* found = _states.Find(stateType);
        return found ? *found : nullptr;
    }

private:
    void ChangeTo(TState* to) {
        TState* from = _current;
        if (to == from) {
            return;
        }
        _isChanging = true;
        TryExitCurrentState(to);
        if (_isDisposed) {
            return;
        }
        if (to) {
            to->Enter(from);
        }
        _current = to;
        _isChanging = false;
        if (_isDisposed) {
            TryExitCurrentState(nullptr);  // `Dispose` came during `Enter` and left this to us.
        } else {
            this->OnStateChanged(from, to);
        }
    }

    void TryExitCurrentState(TState* next) {
        if (auto* exitable = dynamic_cast<IExitableState*>(_current)) {
            exitable->Exit(next);
        }
    }

    NearestTypeMap<TState*> _states{Tie::LastWins};
    TState* _current = nullptr;
    TState* _destination = nullptr;  ///< Where the machine will be once all requests have run.
    std::vector<TState*> _requests;
    bool _isChanging = false;
    bool _isDisposed = false;
};

}  // namespace Game
