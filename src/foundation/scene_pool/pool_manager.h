#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "foundation/scene_pool/pool_object.h"

namespace Game {

/// The scene's pool of effects, labels and other small things. Free objects wait in queues, first
/// in, first out, under the name of their template's root; they go back by `PoolObject::Push`.
class PoolManager final : public Engine::Component {
public:
    /// Null if no loaded scene has one.
    static PoolManager* Instance();

    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    /// The parent of free objects.
    Engine::Transform& FreeContainer() const;

    /// A live object at that world pose: the longest free of its group, or else a new one.
    template <class T>
    T& PopOrCreate(const Engine::TemplateOf<T>& prefab, Vec3 position, Quat rotation,
                   Engine::Transform* parent) {
        T* object = Pop<T>(prefab.Name());
        if (object) {
            object->SetTransform(position, rotation, parent);
        } else {
            object = &CreateObject(prefab, position, rotation, parent);
        }
        object->OnPop();
        return *object;
    }

    /// At the world's origin.
    template <class T>
    T& PopOrCreate(const Engine::TemplateOf<T>& prefab, Engine::Transform* parent) {
        return PopOrCreate(prefab, Vec3::Zero, Quat::Identity, parent);
    }

    /// Under the free container, or as a root if none is set.
    template <class T>
    T& PopOrCreate(const Engine::TemplateOf<T>& prefab, Vec3 position, Quat rotation) {
        return PopOrCreate(prefab, position, rotation, _freeContainer.Get());
    }

    /// Takes the oldest object out of a queue, as it is. Null if there is none; throws if it is
    /// no `T`.
    template <class T>
    T* Pop(const std::string& groupKey) {
        PoolObject* object = Dequeue(groupKey);
        return object ? &dynamic_cast<T&>(*object) : nullptr;
    }

    template <class T>
    static T& CreateObject(const Engine::TemplateOf<T>& prefab, Vec3 position, Quat rotation,
                           Engine::Transform* parent) {
        return prefab.Instantiate(position, rotation, parent);
    }

    /// Makes `count` free objects.
    void Load(const Engine::Template& prefab, int count, Engine::Transform* parent);

    /// Removes `item` from `list` and pushes it.
    template <class T>
    static void HideObject(Engine::Handle<T> item, std::vector<Engine::Handle<T>>& list) {
        if (item) {
            std::erase(list, item);
            item->Push();
        }
    }

    /// Pushes every living item and empties the list.
    template <class T>
    static void ClearList(std::vector<Engine::Handle<T>>& list) {
        std::vector<Engine::Handle<T>> items = std::exchange(list, {});
        ClearArray(items);
    }

    /// Pushes every living item and empties its slot.
    template <class Handles>
    static void ClearArray(Handles& array) {
        for (auto& slot : array) {
            if (const auto item = std::exchange(slot, nullptr)) {
                item->Push();
            }
        }
    }

private:
    friend class PoolObject;

    void Push(const std::string& groupKey, PoolObject& value);
    void Remove(PoolObject& value);
    PoolObject* Dequeue(const std::string& groupKey);

    Engine::Handle<Engine::Transform> _freeContainer;
    Engine::Handle<Engine::Transform> _preloadContainer;
    std::vector<Engine::TemplateOf<PoolObject>> _preloadObjects;  ///< One of each is made at once.
    std::map<std::string, std::deque<Engine::Handle<PoolObject>>> _objects;
};

}  // namespace Game
