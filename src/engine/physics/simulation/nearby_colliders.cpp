#include "engine/physics/simulation/nearby_colliders.h"

#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace Engine {
namespace {

/// How much further than asked it looks, in metres: more than a fall in one step.
constexpr float Slack = 0.25f;

/// The test of the world's index.
bool Meets(Vec3 min, Vec3 max, Vec3 otherMin, Vec3 otherMax) {
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y &&
           max.y >= otherMin.y && min.z <= otherMax.z && max.z >= otherMin.z;
}

}  // namespace

const std::vector<ColliderProxy*>& NearbyColliders::Find(Vec3 center, Vec3 extents,
                                                         LayerMask layers, const Transform& own) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.RefreshColliders();  // As the world's own search does, so that its state is the same.
    const Vec3 min = center - extents;
    const Vec3 max = center + extents;
    if (&world != _world || !Holds(min, max, own)) {
        _world = &world;
        Look(center, extents, own);
    }
    const ColliderFilter filter{layers};
    _found.clear();
    for (const Entry& entry : _entries) {
        if (Meets(entry.min, entry.max, min, max) && filter.Wants(*entry.proxy)) {
            _found.push_back(entry.proxy);
        }
    }
    return _found;
}

bool NearbyColliders::Holds(Vec3 min, Vec3 max, const Transform& own) const {
    if (_world->CollidersGone() != _removals || min.x < _min.x || min.y < _min.y ||
        min.z < _min.z || max.x > _max.x || max.y > _max.y || max.z > _max.z) {
        return false;
    }
    // Its own colliders alone may have been refreshed, and they must still be its own.
    std::uint64_t ownRefreshes = 0;
    for (const Own& entry : _own) {
        if (!entry.proxy->GetCollider().GetTransform().IsChildOf(own)) {
            return false;
        }
        ownRefreshes += entry.proxy->Refreshes() - entry.refreshes;
    }
    return _world->ColliderRefreshes() == _refreshes + ownRefreshes;
}

void NearbyColliders::Look(Vec3 center, Vec3 extents, const Transform& own) {
    const Vec3 reach = extents + Vec3::One * Slack;
    _min = center - reach;
    _max = center + reach;
    _entries.clear();
    _own.clear();
    // Every layer and kind, so that neither a change of layer nor a trigger of its own can
    // hide what it would find.
    for (ColliderProxy* proxy :
         PhysicsWorld::Get().Near(center, reach, {LayerMask::All(), ColliderFilter::Kinds::Both})) {
        if (proxy->GetCollider().GetTransform().IsChildOf(own)) {
            _own.push_back({proxy, proxy->Refreshes()});
        } else {
            Entry& entry = _entries.emplace_back(Entry{proxy, {}, {}});
            proxy->GetBounds(entry.min, entry.max);
        }
    }
    _refreshes = _world->ColliderRefreshes();
    _removals = _world->CollidersGone();
}

}  // namespace Engine
