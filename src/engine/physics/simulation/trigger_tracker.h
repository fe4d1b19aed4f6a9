#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

class PhysicsWorld;

/// Knows which carried colliders are in which triggers, and tells the listeners what has changed.
class TriggerTracker {
public:
    /// Visitors are the colliders that set triggers off.
    void SetVisitor(ColliderProxy& proxy, bool isVisitor);
    /// Triggers are the colliders that visitors set off.
    void SetTrigger(ColliderProxy& proxy, bool isTrigger);
    /// A trigger has left or entered this box along the axes.
    void Changed(Vec3 min, Vec3 max);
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

    /// The triggers that a visitor was last found in. They hold while neither it nor a trigger near
    /// it has changed, as for the bones of a ragdoll that lies still.
    struct Visit {
        std::uint32_t refreshes = 0;
        LayerId layer;
        std::vector<ColliderProxy*> triggers;
    };

    std::vector<Pair> FindPairs(PhysicsWorld& world);
    /// Forgets the visits that a change of trigger may have made wrong.
    void DropChangedVisits();

    std::vector<ColliderProxy*> _visitors;
    std::vector<ColliderProxy*> _triggers;
    std::unordered_map<const ColliderProxy*, Visit> _visits;
    std::vector<std::pair<Vec3, Vec3>> _changes;  ///< Since the last search.
    std::vector<LayerId> _triggerLayers;          ///< Those of `_triggers` at the last search.
    std::vector<Pair> _pairs;                     ///< Those whose enter has been sent.
    std::vector<Pair> _found;                     ///< Those of the last search, in its order.
    /// Whether `_pairs` held just the pairs of `_found` after the last update, so that the same
    /// pairs found again send nothing: no pair waits for its enter, and none has been forgotten.
    bool _isSettled = false;
};

}  // namespace Engine
