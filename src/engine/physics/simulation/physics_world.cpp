#include "engine/physics/simulation/physics_world.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/fixed_step.h"
#include "engine/core/time.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/capsule_box_algorithm.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/solver_rows.h"

namespace Engine {
namespace {

/// Joints need shorter steps than the game's, and several sweeps of the solver, to stay together
/// under a hard blow: with ten, a struck ragdoll's joints give about a centimetre, and with six
/// they part. Once every body that is awake is settling into its rest, longer steps and fewer
/// sweeps hold them as well: a ragdoll's joints hold still limbs where they lie by then.
constexpr int Substeps = 3;
constexpr int SettlingSubsteps = 2;
constexpr int SolverIterations = 10;
constexpr int SettlingSolverIterations = 8;
/// While no body on a joint is awake, as when a thrown ball rolls on, the game's own step and the
/// solver's usual sweeps serve.
constexpr int LooseSolverIterations = 10;
/// How near a body must come to a collider that goes, in metres, to be woken by it. Bounds already
/// take in the margin within which Bullet keeps a contact.
constexpr float WakeReach = 0.1f;
/// After this many colliders change at once, as when a level loads, both trees are rebuilt.
constexpr std::size_t ManyColliders = 100;

/// Contacts and pairs for which room is made at the start; more are taken from the heap one by
/// one. A match in any level came to 183 contacts at most, and Bullet's own 4096 of each took
/// 3.6 MB.
btDefaultCollisionConstructionInfo PoolSizes() {
    constexpr int Pooled = 512;
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = Pooled;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = Pooled;
    return sizes;
}

Proxy& ProxyOf(const btCollisionObject& object) {
    return *static_cast<Proxy*>(object.getUserPointer());
}

const btCollisionObject& ObjectOf(const btBroadphaseProxy& entry) {
    return *static_cast<const btCollisionObject*>(entry.m_clientObject);
}

/// Applies the collision matrix and lets bodies pass through triggers.
class LayerDispatcher final : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration& configuration, const PhysicsSettings& settings)
        : btCollisionDispatcher(&configuration), _settings(settings) {
        setNearCallback(&ProcessPair);
    }

    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return Collide(*a, *b) && btCollisionDispatcher::needsResponse(a, b);
    }

    /// Visits the pairs in Bullet's order, from the highest numbers of their entries down, so that
    /// a run does not depend on addresses in memory. Bullet would sort every pair for that, those
    /// of sleeping ragdolls as well, which pile up over a match and which it passes by.
    void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override {
        if (!info.m_deterministicOverlappingPairs) {
            btCollisionDispatcher::dispatchAllCollisionPairs(cache, info, dispatcher);
            return;
        }
        btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
        _awakePairs.clear();
        for (int i = 0; i < pairs.size(); ++i) {
            btBroadphasePair& pair = pairs[i];
            if (IsAwake(pair)) {
                _awakePairs.push_back(&pair);
            }
        }
        std::sort(_awakePairs.begin(), _awakePairs.end(),
                  [](const btBroadphasePair* a, const btBroadphasePair* b) {
                      const int firstA = a->m_pProxy0->m_uniqueId;
                      const int firstB = b->m_pProxy0->m_uniqueId;
                      return firstA > firstB || (firstA == firstB && a->m_pProxy1->m_uniqueId >
                                                                         b->m_pProxy1->m_uniqueId);
                  });
        for (btBroadphasePair* pair : _awakePairs) {
            ProcessPair(*pair, *this, info);
        }
    }

private:
    /// Bullet passes a pair of sleepers by as well, and the contacts of one that no longer
    /// collides go as soon as either side wakes, before they could be used.
    static bool IsAwake(const btBroadphasePair& pair) {
        return ObjectOf(*pair.m_pProxy0).isActive() || ObjectOf(*pair.m_pProxy1).isActive();
    }

    static void ProcessPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                            const btDispatcherInfo& info) {
        if (!IsAwake(pair)) {
            return;
        }
        const btCollisionObject& first = ObjectOf(*pair.m_pProxy0);
        const btCollisionObject& second = ObjectOf(*pair.m_pProxy1);
        if (static_cast<LayerDispatcher&>(dispatcher).Collide(first, second)) {
            defaultNearCallback(pair, dispatcher, info);
        } else if (pair.m_algorithm) {  // They did collide; its contacts must go.
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
    }

    bool Collide(const btCollisionObject& a, const btCollisionObject& b) const {
        const Proxy& first = ProxyOf(a);
        const Proxy& second = ProxyOf(b);
        return first.IsObstacle() && second.IsObstacle() && a.checkCollideWith(&b) &&
               _settings.CollisionMask(first.Layer()).Contains(second.Layer());
    }

    const PhysicsSettings& _settings;
    std::vector<btBroadphasePair*> _awakePairs;
};

/// Bullet's world, which damps and looks ahead only for the bodies that are awake. Bullet does it
/// for sleepers too, though they stand still and nothing reads where it sees them go.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar step) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody& body = *m_nonStaticRigidBodies[i];
            if (body.isActive() && !body.isStaticOrKinematicObject()) {
                body.applyDamping(step);
                body.predictIntegratedTransform(step, body.getInterpolationWorldTransform());
            }
        }
    }
};

/// The box along the axes that Bullet's world gives to what stands still in it.
void SearchBounds(const btCollisionObject& object, btVector3& min, btVector3& max) {
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold,
                           gContactBreakingThreshold);
    min -= margin;
    max += margin;
}

}  // namespace

bool ColliderFilter::Wants(const ColliderProxy& proxy) const {
    const Kinds other = proxy.GetCollider().IsTrigger() ? Kinds::Solids : Kinds::Triggers;
    return kinds != other && layers.Contains(proxy.Layer());
}

struct PhysicsWorld::Bullet {
    explicit Bullet(const PhysicsSettings& settings) : dispatcher(configuration, settings) {
        capsuleAgainstBox.m_swapped = false;
        boxAgainstCapsule.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                               &capsuleAgainstBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                               &boxAgainstCapsule);
    }

    btGjkEpaPenetrationDepthSolver depthSolver;
    CapsuleBoxAlgorithm::CreateFunc capsuleAgainstBox{depthSolver};
    CapsuleBoxAlgorithm::CreateFunc boxAgainstCapsule{depthSolver};
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    LayerDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    /// Never looks for pairs, not even when something moves in it.
    btDbvtBroadphase searchOnly;
    VectorRowSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld()
    : _settings(LoadAsset<PhysicsSettings>("configs/physics.json")),
      _bullet(std::make_unique<Bullet>(*_settings)) {
    DynamicsWorld& world = _bullet->world;
    world.setForceUpdateAllAabbs(false);
    // Otherwise the order of contacts would depend on addresses in memory.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    _bullet->searchOnly.m_deferedcollide = true;
}

PhysicsWorld::~PhysicsWorld() = default;

btDynamicsWorld& PhysicsWorld::Dynamics() {
    return _bullet->world;
}

void PhysicsWorld::Step(Phase phase) {
    if (phase == Phase::Physics) {
        Simulate();
        _triggers.Update(*this);
    } else if (phase == Phase::Update && _isMoving) {
        ShowBodies(Clamp01(float(Use<Clock>().game - _stepTime) / FixedStep::Get().Length()));
    }
}

void PhysicsWorld::Forget(ColliderProxy& proxy) {
    std::erase(_staleColliders, &proxy);
    _triggers.SetVisitor(proxy, false);
    _triggers.SetTrigger(proxy, false);
}

void PhysicsWorld::RefreshColliders() {
    if (_staleColliders.empty()) {
        return;
    }
    for (ColliderProxy* proxy : _staleColliders) {
        proxy->Refresh();
    }
    if (_staleColliders.size() >= ManyColliders) {
        _bullet->broadphase.optimize();
        _bullet->searchOnly.optimize();
        _obstacles.Rebuild();
        _others.Rebuild();
    }
    _staleColliders.clear();
}

void PhysicsWorld::AddCollider(btCollisionObject& object, bool stopsBodies) {
    if (stopsBodies) {
        _bullet->world.addCollisionObject(&object, Proxy::ColliderGroup, Proxy::BodyGroup);
        _bullet->world.updateSingleAabb(&object);  // Adds the margin.
    } else {
        btVector3 min;
        btVector3 max;
        SearchBounds(object, min, max);
        object.setBroadphaseHandle(_bullet->searchOnly.createProxy(
            min, max, object.getCollisionShape()->getShapeType(), &object, Proxy::ColliderGroup, 0,
            &_bullet->dispatcher));
    }
    Index(object);
}

void PhysicsWorld::Index(btCollisionObject& object) {
    const btBroadphaseProxy& entry = *object.getBroadphaseHandle();
    (StopsBodies(object) ? _obstacles : _others)
        .Place(static_cast<ColliderProxy&>(ProxyOf(object)), FromBullet(entry.m_aabbMin),
               FromBullet(entry.m_aabbMax));
}

bool PhysicsWorld::StopsBodies(const btCollisionObject& object) {
    // Entries in the search tree are paired with nothing.
    return object.getBroadphaseHandle()->m_collisionFilterMask != 0;
}

void PhysicsWorld::RemoveCollider(btCollisionObject& object) {
    (StopsBodies(object) ? _obstacles : _others)
        .Remove(static_cast<ColliderProxy&>(ProxyOf(object)));
    if (StopsBodies(object)) {
        _bullet->world.removeCollisionObject(&object);
    } else {
        _bullet->searchOnly.destroyProxy(object.getBroadphaseHandle(), &_bullet->dispatcher);
        object.setBroadphaseHandle(nullptr);
    }
}

void PhysicsWorld::MoveCollider(btCollisionObject& object) {
    if (StopsBodies(object)) {
        _bullet->world.updateSingleAabb(&object);
    } else {
        btVector3 min;
        btVector3 max;
        SearchBounds(object, min, max);
        _bullet->searchOnly.setAabb(object.getBroadphaseHandle(), min, max, &_bullet->dispatcher);
    }
    Index(object);
}

void PhysicsWorld::RayTest(const btVector3& from, const btVector3& to,
                           btBroadphaseRayCallback& callback, const btVector3& min,
                           const btVector3& max) {
    _bullet->broadphase.rayTest(from, to, callback, min, max);
    _bullet->searchOnly.rayTest(from, to, callback, min, max);
}

std::vector<ColliderProxy*> PhysicsWorld::Near(Vec3 center, Vec3 extents, ColliderFilter filter) {
    RefreshColliders();
    std::vector<ColliderProxy*> found;
    const auto take = [&](ColliderProxy& proxy) {
        if (filter.Wants(proxy)) {
            found.push_back(&proxy);
        }
    };
    // Triggers stop nothing, so they are never in Bullet's world.
    if (filter.kinds != ColliderFilter::Kinds::Triggers) {
        _obstacles.Find(center - extents, center + extents, take);
    }
    _others.Find(center - extents, center + extents, take);
    std::sort(found.begin(), found.end(), [](const ColliderProxy* a, const ColliderProxy* b) {
        return a->Serial() < b->Serial();
    });
    return found;
}

void PhysicsWorld::Add(BodyProxy& body) {
    const auto firstChild = std::find_if(_bodies.begin(), _bodies.end(), [&](BodyProxy* other) {
        return other->GetTransform().IsChildOf(body.GetTransform());
    });
    _bodies.insert(firstChild, &body);
}

void PhysicsWorld::Remove(BodyProxy& body) {
    Unjoin(body);
    std::erase(_bodies, &body);
}

void PhysicsWorld::Unjoin(const BodyProxy& body) {
    for (BodyProxy* other : _bodies) {
        other->DropJointWith(body);
    }
}

void PhysicsWorld::WakeBodiesNear(Vec3 min, Vec3 max) {
    const Vec3 reach = Vec3::One * WakeReach;
    for (BodyProxy* body : _bodies) {
        if (body->MayReach(min - reach, max + reach)) {
            body->Wake();
        }
    }
}

void PhysicsWorld::Simulate() {
    for (BodyProxy* body : _bodies) {
        body->Prepare();
    }
    for (BodyProxy* body : _bodies) {
        body->BeginStep();
    }
    _isMoving = std::any_of(_bodies.begin(), _bodies.end(),
                            [](const BodyProxy* body) { return body->IsAwake(); });
    if (!_isMoving) {
        return;
    }
    RefreshColliders();
    const bool isSettling = std::all_of(_bodies.begin(), _bodies.end(), [](const BodyProxy* body) {
        return !body->IsAwake() || body->IsSettling();
    });
    const bool isJointAwake =
        std::any_of(_bodies.begin(), _bodies.end(),
                    [](const BodyProxy* body) { return body->IsAwake() && body->HasJoint(); });
    const int substeps = !isJointAwake ? 1 : isSettling ? SettlingSubsteps : Substeps;
    _bullet->world.getSolverInfo().m_numIterations = !isJointAwake ? LooseSolverIterations
                                                     : isSettling  ? SettlingSolverIterations
                                                                   : SolverIterations;
    const float substep = FixedStep::Get().Length() / float(substeps);
    for (BodyProxy* body : _bodies) {
        body->SetSubstepLength(substep);
    }
    for (int i = 0; i < substeps; ++i) {
        _bullet->world.stepSimulation(substep, 0);
    }
    for (BodyProxy* body : _bodies) {
        body->EndStep();
    }
    _stepTime = Use<Clock>().game;
    ShowBodies(1.0f);
}

void PhysicsWorld::ShowBodies(float blend) {
    // Showing a parent moves its children, which must not take that for somebody else's doing.
    for (BodyProxy* body : _bodies) {
        body->Prepare();
    }
    for (BodyProxy* body : _bodies) {
        body->Show(blend);
    }
}

}  // namespace Engine
