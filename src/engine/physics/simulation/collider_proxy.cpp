/*
 * Keeps one collider's object in step with it in the world's two trees, one that stops bodies and
 * one for searches alone. A move only marks the proxy stale and queues it; `Refresh` later finds
 * the carrier, tells the trigger tracker and puts the object in its place. The constructor queues
 * the first refresh, so until then the object is in neither tree and has no bounds.
 */
#include "engine/physics/simulation/collider_proxy.h"

#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/physics_world.h"

namespace Engine {

ColliderProxy::ColliderProxy(Collider& collider)
    : _world(PhysicsWorld::Get()),
      _collider(collider),
      _serial(_world.NextSerial()),
      _convex(collider.WorldShape()),
      _object(std::make_unique<btCollisionObject>()) {
    // `ProxyOf` casts this pointer straight back to `Proxy`, so it must be stored as that base.
    _object->setUserPointer(static_cast<Proxy*>(this));
    _object->setActivationState(ISLAND_SLEEPING);
    // Bullet multiplies those of the two sides, so the body's own count.
    _object->setFriction(1.0f);
    _object->setRestitution(1.0f);
    collider.GetTransform().AddWatcher(*this);
    MarkStale();
}

ColliderProxy::~ColliderProxy() {
    _world.NoteColliderGone();
    _collider.GetTransform().RemoveWatcher(*this);
    if (Vec3 min, max; _isListedTrigger && GetBounds(min, max)) {
        _world.Triggers().Changed(min, max);
    }
    // Takes the proxy out of the stale queue too, where its pointer would otherwise dangle.
    _world.Forget(*this);
    if (const btBroadphaseProxy* entry = _object->getBroadphaseHandle()) {
        const Vec3 min = FromBullet(entry->m_aabbMin);
        const Vec3 max = FromBullet(entry->m_aabbMax);
        _world.RemoveCollider(*_object);
        if (!_carrier && !_collider.IsTrigger()) {
            _world.WakeBodiesNear(min, max);  // They may have been lying on it.
        }
    }
}

bool ColliderProxy::IsObstacle() const {
    // A free body brings its own copy of the shape.
    return !_collider.IsTrigger() && !(_body && _body->IsFree());
}

void ColliderProxy::MarkStale() {
    if (!std::exchange(_isStale, true)) {
        _world.RefreshLater(*this);
    }
}

bool ColliderProxy::GetBounds(Vec3& min, Vec3& max) const {
    const btBroadphaseProxy* entry = _object->getBroadphaseHandle();
    if (entry) {
        min = FromBullet(entry->m_aabbMin);
        max = FromBullet(entry->m_aabbMax);
    }
    return entry != nullptr;
}

void ColliderProxy::Refresh() {
    _isStale = false;
    ++_refreshes;
    _world.NoteColliderRefreshed();
    // Without a carrier it looks again at each refresh, as one may have appeared since under the
    // same parent.
    if (!_carrier || _parent != _collider.GetTransform().Parent()) {
        FindCarrier();
    }
    // Visitors near a trigger that moves, comes or goes must look again.
    const bool isTrigger = _collider.IsTrigger();
    if (Vec3 min, max; _isListedTrigger && GetBounds(min, max)) {
        _world.Triggers().Changed(min, max);
    }
    if (std::exchange(_isListedTrigger, isTrigger) != isTrigger) {
        _world.Triggers().SetTrigger(*this, isTrigger);
    }
    RefreshObject();
    // The old box was reported above, before the move; this is the new one. A trigger turned solid
    // reports just the old.
    if (Vec3 min, max; isTrigger && GetBounds(min, max)) {
        _world.Triggers().Changed(min, max);
    }
}

void ColliderProxy::RefreshObject() {
    const Solid solid = _collider.WorldShape();
    const bool stopsBodies = IsObstacle();
    _object->setWorldTransform(ToBullet(solid.center, solid.rotation));
    if (_object->getBroadphaseHandle()) {
        // Equal size is not enough: a solid that stopped bodies and is now a trigger must change
        // trees.
        if (_convex.HasSizeOf(solid) && PhysicsWorld::StopsBodies(*_object) == stopsBodies) {
            _convex.SetPose(solid.center, solid.rotation);
            _world.MoveCollider(*_object);
            return;
        }
        // Goes before `_convex` is replaced, while the shape that the object points to still
        // exists.
        _world.RemoveCollider(*_object);
    }
    _convex = Convex(solid);
    _object->setCollisionShape(&_convex.Shape());
    _world.AddCollider(*_object, stopsBodies);
}

void ColliderProxy::FindCarrier() {
    _parent = _collider.GetTransform().Parent();
    _carrier = _collider.Carrier();
    _body = _carrier ? _collider.AttachedRigidbody() : nullptr;
    _world.Triggers().SetVisitor(*this, bool(_carrier));
}

}  // namespace Engine
