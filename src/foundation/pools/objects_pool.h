#pragma once

#include <concepts>
#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Game {

class IInitialize {
public:
    virtual ~IInitialize() = default;

    virtual void Initialize() = 0;
};

class IActivable {
public:
    virtual ~IActivable() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class ITransformable {
public:
    virtual ~ITransformable() = default;

    virtual void Parent(Engine::Transform* parent) = 0;
    virtual void SetPosition(Vec3 position) = 0;
    virtual void SetLocalPosition(Vec3 position) = 0;
};

/// A pool that lives in a scene and hands out copies of a few templates, first in, first out. It
/// grows whenever it runs dry and never shrinks. `T` is a component with the three contracts above.
template <class T>
class ObjectsPool : public Engine::Component, public IInitialize {
public:
    void Describe(Engine::Fields& fields) override {
        fields("capacity", _capacity);
        fields("objectPrefab", _objectPrefab);
        fields("popParent", _popParent);
        fields("pushParent", _pushParent);
    }

    bool IsInitialized() const { return _isInitialized; }

    /// Makes the first copies. Those of an earlier call are forgotten.
    void Initialize() override {
        _pooledObjects.clear();
        _allObjects.clear();
        ScaleUpPool();
        _isInitialized = true;
    }

    /// An active element under `popParent`, or else under the pool's own pop parent.
    virtual T& Pop(Engine::Transform* popParent = nullptr) {
        if (!_isInitialized) {
            Initialize();
        }
        std::erase(_pooledObjects, Engine::Handle<T>());
        if (_pooledObjects.empty()) {
            ScaleUpPool();
        }
        T& element = *_pooledObjects.front();
        _pooledObjects.pop_front();
        element.Activate();
        element.Parent(popParent ? popParent : &OrOwn(_popParent));
        return element;
    }

    /// Once for each `Pop`.
    virtual void Push(T& element) {
        Engine::Transform& pushParent = OrOwn(_pushParent);
        element.Deactivate();
        element.Parent(&pushParent);
        element.SetPosition(pushParent.Position());
        _pooledObjects.push_back(element);
    }

    /// Makes `container` the parent of both free and handed-out elements.
    void LoadContainer(Engine::Transform& container) { _popParent = _pushParent = container; }

protected:
    /// Adds `_capacity` free copies, each of a template picked at random.
    virtual void ScaleUpPool() {
        if (_objectPrefab.empty() || _capacity < 1) {
            throw std::logic_error(GetObject().Path() + " needs a template and a capacity above 0");
        }
        for (int i = 0; i < _capacity; ++i) {
            const int pick = Engine::Random::Range(0, int(_objectPrefab.size()));
            T& element = _objectPrefab[pick].Instantiate(&OrOwn(_pushParent));
            element.Initialize();
            _allObjects.push_back(element);
            Push(element);
        }
    }

    /// Every copy made. One that was destroyed with the parent it was popped under reads as empty.
    const std::vector<Engine::Handle<T>>& AllObjects() const { return _allObjects; }

private:
    Engine::Transform& OrOwn(const Engine::Handle<Engine::Transform>& parent) const {
        return parent ? *parent : GetTransform();
    }

    int _capacity = 5;  ///< Copies made at a time.
    std::vector<Engine::TemplateOf<T>> _objectPrefab;
    Engine::Handle<Engine::Transform> _popParent;
    Engine::Handle<Engine::Transform> _pushParent;
    std::deque<Engine::Handle<T>> _pooledObjects;
    std::vector<Engine::Handle<T>> _allObjects;
    bool _isInitialized = false;
};

}  // namespace Game
