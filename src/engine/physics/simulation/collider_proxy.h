#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/convex.h"
#include "engine/physics/simulation/proxy.h"

class btCollisionObject;

namespace Engine {

class PhysicsWorld;

/// An enabled collider in Bullet's world. It is put in place when somebody next asks after a move,
/// so scenery that stands still costs nothing.
class ColliderProxy final : public Proxy, private ITransformWatcher {
public:
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy() override;

    LayerId Layer() const override { return _collider.GetObject().Layer(); }
    bool IsObstacle() const override;

    Collider& GetCollider() const { return _collider; }
    const Convex& GetConvex() const { return _convex; }
    /// Null for scenery.
    IColliderCarrier* Carrier() const { return _carrier.Get(); }
    /// Rises with each proxy; results are sorted by it.
    std::uint64_t Serial() const { return _serial; }

    void MarkStale();
    /// Catches up with the collider.
    void Refresh();
    /// Counts the calls of `Refresh`: while it stands still, the proxy is as it was.
    std::uint32_t Refreshes() const { return _refreshes; }
    /// Its box along the axes in Bullet's broad phase, margin included; false if it is not in it.
    bool GetBounds(Vec3& min, Vec3& max) const;
    /// Where the searches' index keeps it.
    ColliderIndex::Slot& IndexSlot() { return _indexSlot; }

private:
    void OnTransformChanged() override { MarkStale(); }
    void FindCarrier();
    void RefreshObject();

    PhysicsWorld& _world;
    Collider& _collider;
    std::uint64_t _serial;
    Convex _convex;
    std::unique_ptr<btCollisionObject> _object;
    Handle<IColliderCarrier> _carrier;
    Handle<Rigidbody> _body;
    const Transform* _parent = nullptr;  ///< As it was when the carrier was found.
    bool _isStale = false;
    bool _isListedTrigger = false;  ///< As the trigger tracker knows it.
    std::uint32_t _refreshes = 0;
    ColliderIndex::Slot _indexSlot;
};

}  // namespace Engine
