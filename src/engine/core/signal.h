// A signal calls a snapshot of its handlers, in subscription order. A handler that is unsubscribed
// during the call still runs in it, unless its owner has died; one that is added waits for the
// next. An exception ends the call and passes to whoever raised the signal.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/owner.h"

namespace Engine {
namespace Detail {

/// The bytes of a member function pointer; all zero for any other handler.
using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

template <class Handler>
MethodKey KeyOf(const Handler& handler) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        static_assert(sizeof(handler) <= sizeof(key));
        std::memcpy(key.data(), &handler, sizeof(handler));
    }
    return key;
}

struct Slot {
    Lifetime owner;
    MethodKey method;
    std::shared_ptr<void> function;
};

/// The list is replaced, never changed, so a call in progress keeps the one that it began with.
struct SlotList {
    std::shared_ptr<const std::vector<Slot>> slots;
};

}  // namespace Detail

/// Ends one subscription early. Dropping it leaves the subscription as it is.
class Subscription {
public:
    void Dispose();

private:
    friend class SignalBase;

    std::weak_ptr<Detail::SlotList> _list;
    std::weak_ptr<void> _function;
};

/// Subscriptions that end together.
class CompositeDisposable {
public:
    void Add(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    /// Ends them all; the composite can then be filled again.
    void Clear();

private:
    std::vector<Subscription> _subscriptions;
};

class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Owner* owner);

    /// Ends the last subscription of that method.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Owner* owner, Method method) {
        RemoveLast(*owner, Detail::KeyOf(method));
    }

    void Clear() { _list.reset(); }
    int HandlerCount() const;

protected:
    Subscription Add(Detail::Slot slot);
    std::shared_ptr<const std::vector<Detail::Slot>> Snapshot() const {
        return _list ? _list->slots : nullptr;
    }

private:
    void RemoveLast(const Owner& owner, const Detail::MethodKey& method);

    std::shared_ptr<Detail::SlotList> _list;
};

template <class... Args>
class Signal : public SignalBase {
public:
    /// `handler` is a method of `owner` or a lambda. It takes the signal's arguments, or none.
    template <std::derived_from<Owner> O, class Handler>
    Subscription Subscribe(O* owner, Handler handler) {
        const Detail::MethodKey method = Detail::KeyOf(handler);
        return Add({owner->GetLifetime(), method,
                    std::make_shared<Function>(Adapt(owner, std::move(handler)))});
    }

    void operator()(Args... args) const {
        const auto slots = Snapshot();
        if (!slots) {
            return;
        }
        for (const Detail::Slot& slot : *slots) {
            if (slot.owner.IsAlive()) {
                (*static_cast<Function*>(slot.function.get()))(args...);
            }
        }
    }

protected:
    using Function = std::function<void(Args...)>;

    template <class O, class Handler>
    static Function Adapt(O* owner, Handler handler) {
        return [owner, handler = std::move(handler)]([[maybe_unused]] Args... args) mutable {
            (void)owner;
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler&>) {
                    handler();
                } else {
                    handler(args...);
                }
            } else if constexpr (std::is_invocable_v<Handler, O*>) {
                (owner->*handler)();
            } else {
                (owner->*handler)(args...);
            }
        };
    }
};

/// A signal that anyone may raise.
template <class... Args>
class ReactiveCommand : public Signal<Args...> {
public:
    void Execute(Args... args) const { (*this)(args...); }
};

/// A value that tells its subscribers what it is: at once, and again whenever it changes.
template <class T>
class ReactiveProperty : private Signal<T> {
public:
    explicit ReactiveProperty(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void Set(T value) {
        if (!(value == _value)) {
            _value = std::move(value);
            (*this)(_value);
        }
    }

    template <std::derived_from<Owner> O, class Handler>
    Subscription Subscribe(O* owner, Handler handler) {
        Subscription subscription = Signal<T>::Subscribe(owner, handler);
        Signal<T>::Adapt(owner, std::move(handler))(_value);
        return subscription;
    }
    using Signal<T>::Unsubscribe;

private:
    T _value;
};

}  // namespace Engine
