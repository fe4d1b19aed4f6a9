/*
 * Traces the exact order in which the state machine leaves, enters, records and announces a state.
 * The states and the change listener write to one shared trace, and a hook inside Enter lets a
 * test change state, dispose or throw in the middle of a transition. The fixture starts each test
 * in state A with an empty trace.
 */
#include "foundation/state_machine/state_machine.h"

#include "support/engine_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::ErrorOf;
using Trace = std::vector<std::string>;

// Uses the dynamic type, so a C passed as an IState gives "C"; null gives "none".
std::string NameOf(const IState* state) {
    return state ? Engine::Type::Of(*state).Name() : "none";
}

struct TracedState : IExitableState {
    explicit TracedState(Trace& trace) : trace(trace) {}

    void Enter(IState* from) override {
        trace.push_back("enter " + NameOf(this) + " from " + NameOf(from));
        // The hook runs inside Enter, after the trace line, so whatever it causes appears later in
        // the trace.
        if (onEnter) {
            onEnter();
        }
    }
    void Exit(IState* to) override {
        trace.push_back("exit " + NameOf(this) + " to " + NameOf(to));
    }

    Trace& trace;
    std::function<void()> onEnter;
};

struct A : TracedState {
    using TracedState::TracedState;
};
struct B : TracedState {
    using TracedState::TracedState;
};
// C derives from B to give lookups by type two candidates at different distances.
struct C : B {
    using B::B;
};
// Used only as a type to ask for; no D is created or added.
struct D : C {};

// Makes two members of the base callable from the tests.
struct Machine : StateMachine<IState> {
    using StateMachine::AddState;
    using StateMachine::SetCurrentState;
};

struct StateMachineTest : Testing::EngineTest {
    StateMachineTest() {
        machine.AddState(a);
        // C is added before its base B, so a lookup for B that took the first match would wrongly
        // find C.
        machine.AddState(c);
        machine.AddState(b);
        machine.Enter<A>();
        // Dropping the entry into A, and subscribing only afterwards, keeps the setup out of the
        // traces the tests compare.
        trace.clear();
        machine.OnStateChanged.Subscribe(this, [this](IState* from, IState* to) {
            trace.push_back(NameOf(from) + " > " + NameOf(to));
        });
    }

    // Declared before the states, which hold a reference to it.
    Trace trace;
    A a{trace};
    B b{trace};
    C c{trace};
    Machine machine;
};

TEST_F(StateMachineTest, ExitsEntersRecordsAndThenTells) {
    // While B is being entered the machine still reports A; the new state is recorded after Enter
    // returns and announced after that.
    b.onEnter = [this] { EXPECT_EQ(machine.CurrentState(), &a); };
    machine.Enter<B>();
    // Entering the current state again gives a warning and no trace. Setting null twice is
    // silently ignored the second time.
    machine.Enter<B>();
    machine.SetCurrentState(nullptr);
    machine.SetCurrentState(nullptr);

    EXPECT_THAT(
        trace, ElementsAre("exit A to B", "enter B from A", "A > B", "exit B to none", "B > none"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Trying to enter the same state"));
}

TEST_F(StateMachineTest, FindsTheNearestBaseAndRefusesTheRest) {
    // D is not registered, so its nearest registered base is used: C at one step, ahead of B at
    // two. The search does not go the other way, so TracedState is not found although states
    // derived from it exist.
    machine.Enter<D>();
    EXPECT_EQ(ErrorOf([&] { machine.Enter<TracedState>(); }), "State TracedState not found");
    EXPECT_EQ(ErrorOf([&] { machine.AddState(a); }), "State A already exists!");

    EXPECT_EQ(machine.CurrentState(), &c);
    EXPECT_EQ(machine.TryGetState<B>(), &b);
    // TryGetState does not fall back to a base as Enter does.
    EXPECT_EQ(machine.TryGetState<D>(), nullptr);
}

TEST_F(StateMachineTest, AChangeAskedForDuringAnotherFollowsIt) {
    // The request for A comes while B is being entered. It is held until that change is finished,
    // so "A > B" is announced before "exit B to A".
    b.onEnter = [this] { machine.Enter<A>(); };
    machine.Enter<B>();

    EXPECT_THAT(trace, ElementsAre("exit A to B", "enter B from A", "A > B", "exit B to A",
                                   "enter A from B", "B > A"));
    EXPECT_EQ(machine.CurrentState(), &a);
}

TEST_F(StateMachineTest, AListenerMayChangeState) {
    machine.OnStateChanged.Subscribe(this, [this](IState*, IState* to) {
        if (to == &b) {
            // A change asked for by a listener is carried out at once, as the check right after it
            // shows, unlike one asked for inside Enter.
            machine.Enter<C>();
            EXPECT_EQ(machine.CurrentState(), &c);
        }
    });
    machine.Enter<B>();
    EXPECT_EQ(trace.back(), "B > C");
}

TEST_F(StateMachineTest, AFailedEnterIsNotRecordedAndCanBeTriedAgain) {
    b.onEnter = [] { throw std::runtime_error("broken"); };
    // The exception reaches the caller and A stays current. The failure must not leave the machine
    // in the middle of a change, or the second attempt would not go through.
    EXPECT_EQ(ErrorOf([&] { machine.Enter<B>(); }), "broken");
    EXPECT_EQ(machine.CurrentState(), &a);

    b.onEnter = nullptr;
    machine.Enter<B>();
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(StateMachineTest, DisposalLeavesTheStateOnceAndSilently) {
    machine.Dispose();
    // The second call adds nothing to the trace. Disposal exits A without an announcement and
    // drops the registered states, while CurrentState still points to A.
    machine.Dispose();

    EXPECT_THAT(trace, ElementsAre("exit A to none"));
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_EQ(ErrorOf([&] { machine.Enter<B>(); }), "State B not found");
}

TEST_F(StateMachineTest, DisposalDuringEnterLeavesTheNewState) {
    // Disposal strikes before B is recorded, yet B has been entered and so must be exited. The
    // change to B is not announced.
    b.onEnter = [this] { machine.Dispose(); };
    machine.Enter<B>();
    EXPECT_THAT(trace, ElementsAre("exit A to B", "enter B from A", "exit B to none"));
}

}  // namespace
}  // namespace Game
