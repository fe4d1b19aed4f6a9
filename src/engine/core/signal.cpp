/*
 * Keeps the slots of a signal in a constant list behind a shared pointer. Adding and removing go
 * through `Rewrite`, which edits a copy and swaps it in, so the snapshot that a call works through
 * stays as it was. A `Subscription` refers to the list and the function only weakly, so it may
 * outlive both.
 */
#include "engine/core/signal.h"

#include <algorithm>
#include <utility>

#include "engine/core/subscription_count.h"

namespace Engine {
namespace {

using Detail::Slot;

// One count per thread. While a call keeps an old list, both lists count: if a handler adds a
// third slot to two, they make 5 until the call ends.
thread_local int heldSlotCount = 0;

/// Slots that count towards `SubscriptionCount` for as long as they are held.
struct CountedSlots : std::vector<Slot> {
    explicit CountedSlots(std::vector<Slot> slots) : vector(std::move(slots)) {
        heldSlotCount += int(size());
    }
    // A copy would be subtracted without ever having been added.
    CountedSlots(const CountedSlots&) = delete;
    ~CountedSlots() { heldSlotCount -= int(size()); }
};

/// Replaces the list by an edited copy, from which the slots of dead owners are left out.
template <class Edit>
void Rewrite(Detail::SlotList* list, Edit edit) {
    if (!list) {
        return;
    }
    std::vector<Slot> slots = list->slots ? *list->slots : std::vector<Slot>{};
    std::erase_if(slots, [](const Slot& slot) { return !slot.owner.IsAlive(); });
    edit(slots);
    // `make_shared` remembers the real type, so the count goes down even though the list is held
    // as a plain vector, which has no virtual destructor.
    list->slots = std::make_shared<const CountedSlots>(std::move(slots));
}

}  // namespace

int SubscriptionCount() {
    return heldSlotCount;
}

void Subscription::Dispose() {
    // The locked list lives to the end of this statement, which keeps the raw pointer valid. Once
    // the signal is gone it is null, and nothing happens.
    Rewrite(_list.lock().get(), [function = _function.lock()](std::vector<Slot>& slots) {
        std::erase_if(slots, [&](const Slot& slot) { return slot.function == function; });
    });
    _list.reset();
}

void CompositeDisposable::Clear() {
    for (Subscription& subscription : std::exchange(_subscriptions, {})) {
        subscription.Dispose();
    }
}

void SignalBase::Unsubscribe(const Owner* owner) {
    Rewrite(_list.get(), [&](std::vector<Slot>& slots) {
        std::erase_if(slots, [&](const Slot& slot) { return slot.owner == owner->GetLifetime(); });
    });
}

int SignalBase::HandlerCount() const {
    const auto slots = Snapshot();
    const auto isAlive = [](const Slot& slot) { return slot.owner.IsAlive(); };
    return slots ? int(std::count_if(slots->begin(), slots->end(), isAlive)) : 0;
}

Subscription SignalBase::Add(Slot slot) {
    if (!_list) {
        _list = std::make_shared<Detail::SlotList>();
    }
    Subscription subscription;
    subscription._list = _list;
    // Taken before the slot is moved into the list.
    subscription._function = slot.function;
    Rewrite(_list.get(), [&](std::vector<Slot>& slots) { slots.push_back(std::move(slot)); });
    return subscription;
}

void SignalBase::RemoveLast(const Owner& owner, const Detail::MethodKey& method) {
    Rewrite(_list.get(), [&](std::vector<Slot>& slots) {
        const auto last = std::find_if(slots.rbegin(), slots.rend(), [&](const Slot& slot) {
            return slot.owner == owner.GetLifetime() && slot.method == method;
        });
        if (last != slots.rend()) {
            // The base of a reverse iterator is one past its element: for a match at index 1,
            // `last.base()` is at 2, and one step further gives 1.
            slots.erase(std::next(last).base());
        }
    });
}

}  // namespace Engine
