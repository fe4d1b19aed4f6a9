#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

class PhysicsWorld;

/// Knows which carried colliders are in which triggers, and tells the listeners what has changed.
class TriggerTracker {
public:
    /// Visitors are the colliders that set triggers off.
    void SetVisitor(ColliderProxy& proxy, bool isVisitor);
    /// Ends its overlaps without a message.
    void Forget(const Collider& collider);
    /// Sends the exits, then the enters.
    void Update(PhysicsWorld& world);

private:
    struct Pair {
        Handle<Collider> trigger;
        Handle<Collider> visitor;

        bool IsLive() const;
        /// In either order, since both may be carried triggers.
        bool operator==(const Pair& other) const;
    };

    std::vector<Pair> FindPairs(PhysicsWorld& world) const;

    std::vector<ColliderProxy*> _visitors;
    std::vector<Pair> _pairs;  ///< Those whose enter has been sent.
};

}  // namespace Engine
