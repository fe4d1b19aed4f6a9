/*
 * Keeps free objects in one queue per group key and hands back the one that has waited longest.
 * Push lets the object react, moves it to the free container if it asks for that, and queues it;
 * Dequeue and Remove take it out again. Awake and Load create objects and push each one straight
 * away.
 */
#include "foundation/scene_pool/pool_manager.h"

namespace Game {
namespace {

struct KnownManager {
    Engine::Handle<PoolManager> instance;
};

}  // namespace

PoolManager* PoolManager::Instance() {
    Engine::Handle<PoolManager>& instance = Engine::Use<KnownManager>().instance;
    // Also the case once the remembered manager has been destroyed, which leads to a new search.
    if (!instance) {
        instance = Engine::FindObjectOfType<PoolManager>();
    }
    return instance.Get();
}

void PoolManager::Describe(Engine::Fields& fields) {
    fields("freeContainer", _freeContainer);
    fields("preloadContainer", _preloadContainer);
    fields("preloadObjects", _preloadObjects);
}

void PoolManager::Awake() {
    Engine::Transform& container = _preloadContainer ? *_preloadContainer : FreeContainer();
    for (const Engine::TemplateOf<PoolObject>& prefab : _preloadObjects) {
        CreateObject(prefab, container.Position(), Quat::Identity, &container).Push();
    }
}

Engine::Transform& PoolManager::FreeContainer() const {
    return _freeContainer ? *_freeContainer : GetTransform();
}

void PoolManager::Load(const Engine::Template& prefab, int count, Engine::Transform* parent) {
    for (int i = 0; i < count; ++i) {
        prefab.Instantiate(Vec3::Zero, Quat::Identity, parent)
            .RequireComponent<PoolObject>()
            .Push();
    }
}

void PoolManager::Push(const std::string& groupKey, PoolObject& value) {
    // Runs before the object is queued, so code called from here can't yet be handed this object
    // by the same push.
    value.OnPush();
    if (value.MoveToContainerOnHide()) {
        value.GetTransform().SetParent(&FreeContainer());
    }
    _objects[groupKey].push_back(value);
}

void PoolManager::Remove(PoolObject& value) {
    // Searches only the queue of the object's own group, so an object pushed under another key
    // isn't found.
    std::erase(_objects[value.Group()], &value);
}

PoolObject* PoolManager::Dequeue(const std::string& groupKey) {
    auto& queue = _objects[groupKey];
    PoolObject* oldest = nullptr;
    // Objects destroyed while they waited read as null and are dropped: from a destroyed one, A
    // and B, this returns A and leaves B. An empty queue gives null.
    while (!oldest && !queue.empty()) {
        oldest = queue.front().Get();
        queue.pop_front();
    }
    return oldest;
}

}  // namespace Game
