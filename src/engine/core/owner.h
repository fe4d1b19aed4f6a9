// Nothing that an owner has started outlives it: its subscriptions, tasks and tweens end when it
// dies, and every handle to it reads as empty from then on.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

/// Tells whether an owner is still alive. An empty one is dead.
class Lifetime {
public:
    bool IsAlive() const { return _isAlive && *_isAlive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    std::shared_ptr<bool> _isAlive;
};

/// The base of every class that subscribes, waits, tweens or is held by a `Handle`.
class Owner {
public:
    Owner() { _lifetime._isAlive = std::make_shared<bool>(true); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { EndLifetime(); }

    const Lifetime& GetLifetime() const { return _lifetime; }

protected:
    /// Dies ahead of the destructor.
    void EndLifetime() { *_lifetime._isAlive = false; }

private:
    Lifetime _lifetime;
};

namespace Detail {
[[noreturn]] void ThrowEmptyHandle();
}

/// A weak reference to an `Owner`, or to an interface of one. Using an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : _target(target) {
        if (!target) {
            return;
        }
        if constexpr (std::derived_from<T, Owner>) {
            _lifetime = target->GetLifetime();
        } else {
            _lifetime = dynamic_cast<const Owner&>(*target).GetLifetime();
        }
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : _target(other.Get()), _lifetime(other.GetLifetime()) {}

    /// Null once the target is gone.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    const Lifetime& GetLifetime() const { return _lifetime; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            Detail::ThrowEmptyHandle();
        }
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace Engine
