/*
 * Moves an object between live and pushed, with `_isPushed` as the guard. `Push` marks the object
 * and gives it to the manager's queue, while `OnPop` clears the mark and activates it. Both end by
 * raising a signal that all pooled objects share.
 */
#include "foundation/scene_pool/pool_object.h"

#include "foundation/scene_pool/pool_manager.h"

namespace Game {
namespace {

struct PoolEvents {
    Engine::Signal<PoolObject&> onPushed;
    Engine::Signal<PoolObject&> onPopped;
};

}  // namespace

Engine::Signal<PoolObject&>& PoolObject::OnPushed() {
    return Engine::Use<PoolEvents>().onPushed;
}

Engine::Signal<PoolObject&>& PoolObject::OnPopped() {
    return Engine::Use<PoolEvents>().onPopped;
}

void PoolObject::Describe(Engine::Fields& fields) {
    fields("moveToContainerOnHide", _moveToContainerOnHide);
}

void PoolObject::SetTransform(Vec3 position, Quat rotation, Engine::Transform* parent) {
    GetTransform().SetParent(parent);
    GetTransform().SetPose(position, rotation);
}

void PoolObject::Push() {
    PoolManager* manager = PoolManager::Instance();
    if (_isPushed || !manager) {
        return;
    }
    // Set before the manager and the listeners run, so that a nested `Push` returns at once and
    // cannot queue the object twice.
    _isPushed = true;
    manager->Push(Group(), *this);
    OnPushed()(*this);
}

void PoolObject::OnPop() {
    _isPushed = false;
    GetObject().SetActive(true);
    OnPopped()(*this);
}

void PoolObject::OnPush() {
    GetObject().SetActive(false);
}

void PoolObject::LeavePool() {
    // Reads and clears the mark in one step. A live object is in no queue, so nothing is left to
    // do for it.
    if (!std::exchange(_isPushed, false)) {
        return;
    }
    if (PoolManager* manager = PoolManager::Instance()) {
        manager->Remove(*this);
    }
}

}  // namespace Game
