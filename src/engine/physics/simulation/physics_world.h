#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/physics_settings.h"
#include "engine/physics/simulation/trigger_tracker.h"

class btCollisionObject;
class btDynamicsWorld;
class btVector3;
struct btBroadphaseRayCallback;

namespace Engine {

class BodyProxy;

/// Which colliders a search is after.
struct ColliderFilter {
    enum class Kinds { Solids, Triggers, Both };

    LayerMask layers;
    Kinds kinds = Kinds::Solids;

    bool Wants(const ColliderProxy& proxy) const;
};

/// Owns Bullet's world. Each fixed step moves the free bodies, if any is awake, and then sends the
/// trigger messages.
class PhysicsWorld final : public System {
public:
    static PhysicsWorld& Get() { return Use<PhysicsWorld>(); }

    PhysicsWorld();
    ~PhysicsWorld() override;

    void Step(Phase phase) override;

    const PhysicsSettings& Settings() const { return *_settings; }
    btDynamicsWorld& Dynamics();
    TriggerTracker& Triggers() { return _triggers; }

    std::uint64_t NextSerial() { return ++_lastSerial; }
    /// Count the refreshes of colliders, and the colliders gone: while both stand still, every
    /// collider is as it was.
    void NoteColliderRefreshed() { ++_colliderRefreshes; }
    void NoteColliderGone() { ++_collidersGone; }
    std::uint64_t ColliderRefreshes() const { return _colliderRefreshes; }
    std::uint64_t CollidersGone() const { return _collidersGone; }
    /// A collider's object goes into Bullet's world, where it is paired with the bodies near it,
    /// only if it stops them. The rest (triggers, and the colliders of free bodies, which bring
    /// their own copies) stand in a tree of their own that only searches look in.
    void AddCollider(btCollisionObject& object, bool stopsBodies);
    /// Where `AddCollider` has put it.
    static bool StopsBodies(const btCollisionObject& object);
    void RemoveCollider(btCollisionObject& object);
    /// After it has moved. Its box takes in the margin within which Bullet keeps a contact.
    void MoveCollider(btCollisionObject& object);
    /// Calls `visit(proxy, entry, exit)` for every collider whose box in Bullet's broad phase the
    /// sweep meets, in no order.
    template <class Visit>
    void Find(const ColliderIndex::Sweep& sweep, Visit visit) {
        RefreshColliders();
        _obstacles.Find(sweep, visit);
        _others.Find(sweep, visit);
    }
    /// Bullet's own walk over its trees, which finds the same colliders as the index, but more
    /// slowly: every collider whose box a box swept along the ray meets, in no order.
    void RayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& min, const btVector3& max);
    void RefreshLater(ColliderProxy& proxy) { _staleColliders.push_back(&proxy); }
    void Forget(ColliderProxy& proxy);
    /// Brings every collider that has changed up to date.
    void RefreshColliders();
    /// The colliders whose bounds reach into a box along the axes, oldest first.
    std::vector<ColliderProxy*> Near(Vec3 center, Vec3 extents, ColliderFilter filter);

    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);
    /// Drops the joints at either end of a body. They are made anew in the next step.
    void Unjoin(const BodyProxy& body);
    /// Wakes the bodies whose bounds come near a box along the axes, as those that may have been
    /// lying on scenery that is taken away. The others sleep on.
    void WakeBodiesNear(Vec3 min, Vec3 max);

private:
    struct Bullet;

    void Simulate();
    /// Puts a collider in the searches' index with the box that Bullet has just given it.
    void Index(btCollisionObject& object);
    /// Writes the bodies' poses, `blend` of the way from the previous step to the last.
    void ShowBodies(float blend);

    Asset<PhysicsSettings> _settings;
    std::unique_ptr<Bullet> _bullet;
    TriggerTracker _triggers;
    /// Those in Bullet's world, and the rest, as its two trees hold them.
    ColliderIndex _obstacles;
    ColliderIndex _others;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _colliderRefreshes = 0;
    std::uint64_t _collidersGone = 0;
    std::vector<ColliderProxy*> _staleColliders;
    std::vector<BodyProxy*> _bodies;  ///< Parents before their children.
    double _stepTime = 0.0;
    bool _isMoving = false;  ///< Whether a body was awake in the last step.
};

}  // namespace Engine
