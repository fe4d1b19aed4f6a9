/*
 * Turns overlaps between triggers and visiting colliders into enter and exit messages. `Update`
 * asks `FindPairs` for the overlaps of the moment, compares them with the pairs already announced
 * in `_pairs`, and sends exits before enters. Each visitor's last search is kept in `_visits` and
 * reused until the visitor, a trigger's layer or a reported change near it makes it stale.
 * Listeners run in the middle of `Update` and may change its state, so pairs are checked again
 * just before they are told.
 */
#include "engine/physics/simulation/trigger_tracker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/trigger_listener.h"

namespace Engine {
namespace {

using Message = void (ITriggerListener::*)(Collider&);

/// Beyond this many changes of triggers between two searches, every visitor looks afresh.
constexpr std::size_t ManyChanges = 256;

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void Tell(const SceneObject& object, Message message, Collider& other) {
    for (ITriggerListener* listener : object.GetComponents<ITriggerListener>()) {
        // Asked before each listener, since the one before may have switched the object off.
        if (object.IsActiveInHierarchy()) {
            Guarded([&] { (listener->*message)(other); });
        }
    }
}

void TellListenersOf(const Collider& collider, Message message, Collider& other) {
    Tell(collider.GetObject(), message, other);
    const Rigidbody* body = collider.AttachedRigidbody();
    // A body on the collider's own object has been told by the line above, and would otherwise
    // hear twice.
    if (body && &body->GetObject() != &collider.GetObject()) {
        Tell(body->GetObject(), message, other);
    }
}

void TellBoth(Collider& trigger, Collider& visitor, Message message) {
    TellListenersOf(trigger, message, visitor);
    TellListenersOf(visitor, message, trigger);
}

}  // namespace

bool TriggerTracker::Pair::IsLive() const {
    return trigger && visitor && trigger->IsActiveAndEnabled() && visitor->IsActiveAndEnabled();
}

// The order of the two does not matter, so two triggers that each visit the other count as one
// pair and are announced once.
bool TriggerTracker::Pair::operator==(const Pair& other) const {
    return (trigger == other.trigger && visitor == other.visitor) ||
           (trigger == other.visitor && visitor == other.trigger);
}

void TriggerTracker::SetVisitor(ColliderProxy& proxy, bool isVisitor) {
    if (!isVisitor) {
        // `_visits` is keyed by address, so the entry must go with the visitor.
        std::erase(_visitors, &proxy);
        _visits.erase(&proxy);
    } else if (!Contains(_visitors, &proxy)) {
        _visitors.push_back(&proxy);
    }
}

void TriggerTracker::SetTrigger(ColliderProxy& proxy, bool isTrigger) {
    if (!isTrigger) {
        std::erase(_triggers, &proxy);
    } else if (!Contains(_triggers, &proxy)) {
        _triggers.push_back(&proxy);
    }
}

void TriggerTracker::Changed(Vec3 min, Vec3 max) {
    if (_changes.size() < ManyChanges) {
        _changes.emplace_back(min, max);
    } else {
        // With no visits left to reuse, further changes need no record: the 257th clears them all.
        _visits.clear();
    }
}

void TriggerTracker::Forget(const Collider& collider) {
    // Without this, an unchanged search would end `Update` early, and a forgotten pair that still
    // overlaps would not be entered again.
    _isSettled = false;
    std::erase_if(_pairs, [&](const Pair& pair) {
        return pair.trigger == &collider || pair.visitor == &collider;
    });
}

void TriggerTracker::Update(PhysicsWorld& world) {
    std::vector<Pair> found = FindPairs(world);
    if (_isSettled && found == _found) {
        return;  // As a rule nothing has come or gone.
    }
    // Listeners may switch any collider off, so each pair is checked again when its turn comes.
    for (const Pair& pair : std::vector(_pairs)) {
        // A pair that a listener has meanwhile had forgotten erases nothing and sends nothing. The
        // erase comes before `IsLive`, so a pair with a disabled collider is dropped silently.
        if (!Contains(found, pair) && std::erase(_pairs, pair) > 0 && pair.IsLive()) {
            TellBoth(*pair.trigger, *pair.visitor, &ITriggerListener::OnTriggerExit);
        }
    }
    for (const Pair& pair : found) {
        if (!Contains(_pairs, pair) && pair.IsLive()) {
            // Listed before it is told, so that a `Forget` from within a listener can take it out
            // again.
            _pairs.push_back(pair);
            TellBoth(*pair.trigger, *pair.visitor, &ITriggerListener::OnTriggerEnter);
        }
    }
    // A pair skipped because it was not live leaves this false, so the next `Update` tries it
    // again even if the search finds the same.
    _isSettled = found.size() == _pairs.size() &&
                 std::all_of(found.begin(), found.end(),
                             [&](const Pair& pair) { return Contains(_pairs, pair); });
    _found = std::move(found);
}

std::vector<TriggerTracker::Pair> TriggerTracker::FindPairs(PhysicsWorld& world) {
    // Must come first: the checks below rely on current bounds and refresh counts.
    world.RefreshColliders();
    DropChangedVisits();
    std::vector<Pair> pairs;
    pairs.reserve(_found.size());
    for (ColliderProxy* visitor : _visitors) {
        Visit& visit = _visits[visitor];
        if (visit.refreshes != visitor->Refreshes() || !(visit.layer == visitor->Layer())) {
            visit = {visitor->Refreshes(), visitor->Layer(), {}};
            const Solid& solid = visitor->GetConvex().GetSolid();
            const ColliderFilter filter{world.Settings().CollisionMask(visitor->Layer()),
                                        ColliderFilter::Kinds::Triggers};
            for (ColliderProxy* trigger : world.Near(solid.center, solid.Extents(), filter)) {
                // `Near` compares boxes only, so the shapes themselves are tested here. The
                // carrier test also keeps a visitor that is a trigger from meeting itself.
                if (trigger->Carrier() != visitor->Carrier() &&
                    visitor->GetConvex().Overlaps(trigger->GetConvex())) {
                    visit.triggers.push_back(trigger);
                }
            }
        }
        for (const ColliderProxy* trigger : visit.triggers) {
            pairs.push_back({trigger->GetCollider(), visitor->GetCollider()});
        }
    }
    return pairs;
}

void TriggerTracker::DropChangedVisits() {
    // A trigger that has changed its layer may now be seen by other visitors, or no longer.
    bool layersChanged = _triggerLayers.size() != _triggers.size();
    _triggerLayers.resize(_triggers.size());
    for (std::size_t i = 0; i < _triggers.size(); ++i) {
        layersChanged = layersChanged || !(_triggerLayers[i] == _triggers[i]->Layer());
        _triggerLayers[i] = _triggers[i]->Layer();
    }
    if (layersChanged) {
        _visits.clear();
    } else if (!_changes.empty()) {
        std::erase_if(_visits, [&](const auto& entry) {
            Vec3 min;
            Vec3 max;
            return !entry.first->GetBounds(min, max) ||
                   std::any_of(_changes.begin(), _changes.end(), [&](const auto& change) {
                       // Touching counts: a visitor from 0 to 1 and a change from 1 to 2 meet on
                       // that axis.
                       return min.x <= change.second.x && max.x >= change.first.x &&
                              min.y <= change.second.y && max.y >= change.first.y &&
                              min.z <= change.second.z && max.z >= change.first.z;
                   });
        });
    }
    _changes.clear();
}

}  // namespace Engine
