#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/project.h"

namespace Engine {

class ColliderProxy;
class PhysicsWorld;
class Transform;

/// What a character found round it when it last looked, in a box a little larger than it asked
/// for. A character moves sideways and then falls in each step, and nothing but itself has moved in
/// between, so the second look is answered from the first.
class NearbyColliders {
public:
    /// What `PhysicsWorld::Near` gives for solids of `layers`, but for the colliders of `own`: the
    /// same colliders, in the same order.
    const std::vector<ColliderProxy*>& Find(Vec3 center, Vec3 extents, LayerMask layers,
                                            const Transform& own);

private:
    struct Entry {
        ColliderProxy* proxy;
        Vec3 min;  ///< Its bounds, as the world's index has them.
        Vec3 max;
    };
    struct Own {
        ColliderProxy* proxy;
        std::uint32_t refreshes;
    };

    /// Whether every collider that meets the box is among the entries, as they were.
    bool Holds(Vec3 min, Vec3 max, const Transform& own) const;
    void Look(Vec3 center, Vec3 extents, const Transform& own);

    const PhysicsWorld* _world = nullptr;
    Vec3 _min;
    Vec3 _max;
    std::uint64_t _refreshes = 0;
    std::uint64_t _removals = 0;
    std::vector<Entry> _entries;
    std::vector<Own> _own;
    std::vector<ColliderProxy*> _found;
};

}  // namespace Engine
