/*
 * Builds a pool of scene objects by wrapping a template in the callbacks that the generic pool
 * runs. A new object is switched off, marked with its pool's name and shown to the caller's
 * callback, then released to wait as free. Each later get or release moves it under the shared
 * root and switches it on or off. The callbacks hold their own copies of the name, the template
 * and the root's handle, so they need neither the factory nor the config later.
 */
#include "foundation/pools/pool_factory.h"

#include "engine/core/log.h"
#include "foundation/pools/pool_marker.h"

namespace Game {
namespace {

using ObjectHandle = Engine::Handle<Engine::SceneObject>;
using GameObjectPools::PoolObject;

constexpr const char* POOL_PARENT_NAME = "DIGameObjectsPoolParent";

void Mark(Engine::SceneObject& object, const std::string& poolName) {
    // A template may already carry a marker; that one is renamed, so no second is added.
    PoolObject* marker = object.GetComponent<PoolObject>();
    (marker ? *marker : object.AddComponent<PoolObject>()).PoolName = poolName;
}

}  // namespace

DiPoolFactory::DiPoolFactory()
    : _poolParent(Engine::SceneObject::Create(POOL_PARENT_NAME).GetTransform()) {}

std::unique_ptr<GameObjectPool> DiPoolFactory::CreateObjectPool(
    const IGameObjectPoolConfig& poolConfig, CreatedCallback onObjectCreated) {
    const std::string name = poolConfig.PoolName();
    const Engine::Handle<Engine::Transform> parent = _poolParent;

    PoolCallbacks<ObjectHandle> callbacks;
    callbacks.create = [prefab = poolConfig.Prefab(), name, parent, onObjectCreated] {
        Engine::SceneObject& object = prefab.Instantiate(Vec3::Zero, Quat::Identity, parent.Get());
        object.SetActive(false);
        Mark(object, name);
        if (onObjectCreated) {
            onObjectCreated(object);
        }
        return ObjectHandle(object);
    };
    callbacks.onGet = [parent](const ObjectHandle& object) {
        object->GetTransform().SetParent(parent.Get());
        // Placed before it is switched on, so that it doesn't become active at the pose its last
        // user left.
        object->GetTransform().SetPose(Vec3::Zero, Quat::Identity);
        object->SetActive(true);
    };
    callbacks.onRelease = [parent](const ObjectHandle& object) {
        // Off first: leaving an inactive parent would otherwise wake it for a moment.
        object->SetActive(false);
        object->GetTransform().SetParent(parent.Get());
    };
    callbacks.destroy = [](const ObjectHandle& object) { object->Destroy(); };
    callbacks.onLogWarning = Engine::Log::Warning;
    return std::make_unique<Pool<ObjectHandle>>(name, std::move(callbacks),
                                                poolConfig.GetPoolSettings());
}

}  // namespace Game
