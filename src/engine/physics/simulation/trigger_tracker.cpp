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

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void Tell(const SceneObject& object, Message message, Collider& other) {
    for (ITriggerListener* listener : object.GetComponents<ITriggerListener>()) {
        if (object.IsActiveInHierarchy()) {
            Guarded([&] { (listener->*message)(other); });
        }
    }
}

void TellListenersOf(const Collider& collider, Message message, Collider& other) {
    Tell(collider.GetObject(), message, other);
    const Rigidbody* body = collider.AttachedRigidbody();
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

bool TriggerTracker::Pair::operator==(const Pair& other) const {
    return (trigger == other.trigger && visitor == other.visitor) ||
           (trigger == other.visitor && visitor == other.trigger);
}

void TriggerTracker::SetVisitor(ColliderProxy& proxy, bool isVisitor) {
    if (!isVisitor) {
        std::erase(_visitors, &proxy);
    } else if (!Contains(_visitors, &proxy)) {
        _visitors.push_back(&proxy);
    }
}

void TriggerTracker::Forget(const Collider& collider) {
    std::erase_if(_pairs, [&](const Pair& pair) {
        return pair.trigger == &collider || pair.visitor == &collider;
    });
}

void TriggerTracker::Update(PhysicsWorld& world) {
    // Listeners may switch any collider off, so each pair is checked again when its turn comes.
    const std::vector<Pair> found = FindPairs(world);
    for (const Pair& pair : std::vector(_pairs)) {
        if (!Contains(found, pair) && std::erase(_pairs, pair) > 0 && pair.IsLive()) {
            TellBoth(*pair.trigger, *pair.visitor, &ITriggerListener::OnTriggerExit);
        }
    }
    for (const Pair& pair : found) {
        if (!Contains(_pairs, pair) && pair.IsLive()) {
            _pairs.push_back(pair);
            TellBoth(*pair.trigger, *pair.visitor, &ITriggerListener::OnTriggerEnter);
        }
    }
}

std::vector<TriggerTracker::Pair> TriggerTracker::FindPairs(PhysicsWorld& world) const {
    world.RefreshColliders();
    std::vector<Pair> pairs;
    for (const ColliderProxy* visitor : _visitors) {
        const Solid& solid = visitor->GetConvex().GetSolid();
        const ColliderFilter filter{world.Settings().CollisionMask(visitor->Layer()),
                                    ColliderFilter::Kinds::Triggers};
        for (const ColliderProxy* trigger : world.Near(solid.center, solid.Extents(), filter)) {
            if (trigger->Carrier() != visitor->Carrier() &&
                visitor->GetConvex().ContactWith(trigger->GetConvex()).depth > 0.0f) {
                pairs.push_back({trigger->GetCollider(), visitor->GetCollider()});
            }
        }
    }
    return pairs;
}

}  // namespace Engine
