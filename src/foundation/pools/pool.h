// A pool of reusable elements: the one released last is handed out first. An element is a pointer
// or a handle. A handle whose target has been destroyed behind the pool's back is forgotten.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/text.h"
#include "foundation/pools/pool_settings.h"

namespace Game {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;

    virtual const std::string& Name() const = 0;
    /// Free and handed out.
    virtual int CountAll() const = 0;
    virtual int CountInactive() const = 0;
    /// Made by this pool and waiting for its next use.
    virtual bool IsFree(const T& element) const = 0;

    /// Never fails for lack of room.
    virtual T Get() = 0;
    /// Throws for an element that is foreign or already free.
    virtual void Release(T element) = 0;
    virtual void ReleaseAllActive() = 0;
    /// Takes back and destroys every element. The pool can be used again afterwards.
    virtual void Dispose() = 0;
};

/// What a pool does with its elements. Only `create` is required.
template <class T>
struct PoolCallbacks {
    std::function<T()> create;
    std::function<void(const T&)> destroy;
    std::function<void(const T&)> onGet;
    std::function<void(const T&)> onRelease;  ///< Also runs on every new element.
    std::function<void(const std::string&)> onLogWarning;
};

template <class T>
class Pool final : public IPool<T> {
public:
    Pool(std::string name, PoolCallbacks<T> callbacks, PoolSettings settings = {})
        : _name(std::move(name)), _callbacks(std::move(callbacks)), _settings(settings) {
        _settings.CheckSettings();
        if (!_callbacks.create) {
            throw std::invalid_argument("Value cannot be null: createFunc");
        }
        Allocate(_settings.InitialCapacity);
    }

    const std::string& Name() const override { return _name; }
    int CountAll() const override { return CountLiving(_allItems); }
    int CountInactive() const override { return CountLiving(_inactiveStack); }
    bool IsFree(const T& element) const override {
        return !IsGone(element) && Contains(_inactiveStack, element);
    }

    T Get() override {
        std::erase_if(_inactiveStack, IsGone);
        if (_inactiveStack.empty()) {
            DetectInitialCapacityShortage();
            Allocate(_settings.SizeIncrementStep);
        }
        T element = std::move(_inactiveStack.back());
        _inactiveStack.pop_back();
        Call(_callbacks.onGet, element);
        return element;
    }

    void Release(T element) override {
        if (IsGone(element)) {
            throw std::invalid_argument("Value cannot be null: element");
        }
        if (!Contains(_allItems, element)) {
            throw std::logic_error("The item was created outside the pool");
        }
        if (!IsHandedOut(element)) {
            throw std::logic_error(
                "Trying to release an object that has already been released to the pool. Pool := " +
                _name);
        }
        CallOnRelease(element);
        if (CountInactive() < _settings.MaxCapacity) {
            _inactiveStack.push_back(std::move(element));
            return;
        }
        Warn(
            "Object count in the pool has reached the maximum count, max capacity:= {0}, the last "
            "element will be destroyed. Pool := {1}",
            _settings.MaxCapacity);
        std::erase(_allItems, element);
        Call(_callbacks.destroy, element);
    }

    void ReleaseAllActive() override {
        // Releasing one element may release another, so each is looked at in its turn.
        for (const T& element : std::vector(_allItems)) {
            if (IsHandedOut(element)) {
                Release(element);
            }
        }
    }

    void Dispose() override {
        ReleaseAllActive();
        _inactiveStack.clear();
        for (const T& element : std::exchange(_allItems, {})) {
            if (!IsGone(element)) {
                Call(_callbacks.destroy, element);
            }
        }
    }

private:
    static bool IsGone(const T& element) { return !element; }

    static int CountLiving(const std::vector<T>& elements) {
        return int(std::count_if(elements.begin(), elements.end(), std::not_fn(IsGone)));
    }

    static bool Contains(const std::vector<T>& elements, const T& element) {
        return std::find(elements.begin(), elements.end(), element) != elements.end();
    }

    static void Call(const auto& callback, const auto& argument) {
        if (callback) {
            callback(argument);
        }
    }

    bool IsHandedOut(const T& element) const {
        return !IsGone(element) && Contains(_allItems, element) &&
               !Contains(_inactiveStack, element) && !Contains(_returning, element);
    }

    void Allocate(int count) {
        std::erase_if(_allItems, IsGone);
        for (int i = 0; i < count; ++i) {
            const T element = _callbacks.create();
            _allItems.push_back(element);
            Release(element);
        }
    }

    void CallOnRelease(const T& element) {
        _returning.push_back(element);
        try {
            Call(_callbacks.onRelease, element);
        } catch (const std::exception& error) {
            _returning.pop_back();
            throw std::runtime_error(
                Engine::Format("Release object to pool exception in pool := {0}. Exception := {1}",
                               _name, error.what()));
        }
        _returning.pop_back();
    }

    void DetectInitialCapacityShortage() {
        if (_settings.DetectInitialCapacityShortage && !std::exchange(_hasRunDry, true)) {
            Warn(
                "Shortage of initial capacity, objects will be created, should increase the "
                "initial capacity, initial capacity:= {0}. Pool := {1}",
                _settings.InitialCapacity);
        }
    }

    void Warn(std::string_view pattern, int capacity) const {
        Call(_callbacks.onLogWarning, Engine::Format(pattern, capacity, _name));
    }

    std::string _name;
    PoolCallbacks<T> _callbacks;
    PoolSettings _settings;
    std::vector<T> _allItems;  ///< In order of creation.
    std::vector<T> _inactiveStack;
    std::vector<T> _returning;  ///< Inside their release callback.
    bool _hasRunDry = false;
};

}  // namespace Game
