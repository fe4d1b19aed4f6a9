/*
 * Checks what happens when handlers change a signal while it is calling them, and how
 * subscriptions end. A handler is tied to an owner and can be removed by owner, by owner and
 * method, or through the Subscription that Subscribe returns.
 */
#include "engine/core/signal.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

struct Listener : Owner {
    void Add(int amount) { total += amount; }
    void Count() { ++calls; }

    int total = 0;
    int calls = 0;
};

TEST(Signal, CallsASnapshotButSkipsDeadOwners) {
    Signal<> signal;
    Owner first;
    Owner unsubscribed;
    auto dying = std::make_unique<Owner>();
    std::string calls;
    signal.Subscribe(&first, [&] {
        calls += "first ";
        // The first round goes by the handlers present at its start: the unsubscribed one still
        // runs, the late one waits for the second round, and the one whose owner died is skipped.
        // Unsubscribing comes before adding the late handler, as both belong to the same owner.
        signal.Unsubscribe(&first);
        signal.Unsubscribe(&unsubscribed);
        dying.reset();
        signal.Subscribe(&first, [&] { calls += "late "; });
    });
    signal.Subscribe(dying.get(), [&] { calls += "dead "; });
    signal.Subscribe(&unsubscribed, [&] { calls += "unsubscribed "; });

    signal();
    signal();
    EXPECT_EQ(calls, "first unsubscribed late ");
}

TEST(Signal, MayBeDestroyedByItsOwnHandler) {
    auto signal = std::make_unique<Signal<int>>();
    Listener listener;
    // The next handler must still get its 3 although the signal is gone, and the leftover
    // subscription must bear being disposed afterwards.
    signal->Subscribe(&listener, [&] { signal.reset(); });
    Subscription subscription = signal->Subscribe(&listener, &Listener::Add);

    (*signal)(3);
    subscription.Dispose();
    EXPECT_EQ(listener.total, 3);
}

TEST(Signal, UnsubscribesOneMethodAtATime) {
    Signal<int> signal;
    Listener listener;
    signal.Subscribe(&listener, &Listener::Add);
    signal.Subscribe(&listener, &Listener::Add);
    signal.Subscribe(&listener, &Listener::Count);

    // Takes away one of the two equal subscriptions, so 5 is added once.
    signal.Unsubscribe(&listener, &Listener::Add);
    signal(5);
    EXPECT_EQ(listener.total, 5);
    EXPECT_EQ(listener.calls, 1);
}

TEST(ReactiveProperty, TellsItsValueAtOnceAndOnChangesUntilDisposed) {
    ReactiveProperty<int> value(1);
    Listener listener;
    CompositeDisposable subscriptions;
    subscriptions.Add(value.Subscribe(&listener, &Listener::Add));

    // Subscribing added 1, an equal value adds nothing, 10 makes 11, and 100 comes after the
    // disposal.
    value.Set(1);
    value.Set(10);
    subscriptions.Clear();
    value.Set(100);
    EXPECT_EQ(listener.total, 11);
}

}  // namespace
}  // namespace Engine
