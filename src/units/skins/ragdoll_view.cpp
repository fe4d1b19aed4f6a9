/*
 * Drives the rigid bodies and colliders below the skin as one group, searching the hierarchy anew
 * on each call.
 */
#include "units/skins/ragdoll_view.h"

#include "engine/physics/rigidbody.h"

namespace Game {

using Engine::Search;

void RagdollView::Describe(Engine::Fields& fields) {
    SkinView::Describe(fields);
    fields.Required("chest", _chest);
}

std::vector<Engine::Transform*> RagdollView::Parts() const {
    std::vector<Engine::Transform*> parts;
    // Inactive objects are included, so the pose of parts that are switched off is saved too.
    for (const auto* body : GetComponentsInChildren<Engine::Rigidbody>(Search::IncludeInactive)) {
        parts.push_back(&body->GetTransform());
    }
    return parts;
}

void RagdollView::SetKinematic(bool isActive) {
    for (auto* body : GetComponentsInChildren<Engine::Rigidbody>(Search::IncludeInactive)) {
        body->SetKinematic(isActive);
    }
}

void RagdollView::SetColliderActive(bool isActive) {
    for (auto* collider : GetComponentsInChildren<Engine::Collider>(Search::IncludeInactive)) {
        collider->SetEnabled(isActive);
    }
}

void RagdollView::Push(Vec3 force) {
    // A velocity change ignores mass: a force of 5 upwards adds 5 to the chest's upward speed,
    // however heavy it is.
    _chest->AddForce(force, Engine::ForceMode::VelocityChange);
}

}  // namespace Game
