/*
 * Switches a character between animation and physics. Initialize collects the colliders, bodies
 * and transforms under the root and stores the local pose; it has to run first, since the other
 * methods work on those lists. Activation hands the bodies to physics and turns the animator off,
 * while Deactivate reverses this and puts the stored pose back.
 */
#include "units/ragdoll/ragdoll_controller.h"

namespace Game {

void RagdollController::Describe(Engine::Fields& fields) {
    // These three are used without a null test, so they are required; the main collider and body
    // are optional, and SetActive checks them.
    fields.Required("root", _root);
    fields.Required("animator", _animator);
    fields.Required("chest", _chest);
    fields("mainCollider", _mainCollider);
    fields("mainRigidbody", _mainRigidbody);
    fields("activateChangeLayer", _activateChangeLayer);
    fields("enabledLayerName", _enabledLayerName);
    fields("disabledLayerName", _disabledLayerName);
}

RagdollController& RagdollController::Initialize(bool deactivate) {
    const auto colliders = _root->GetComponentsInChildren<Engine::Collider>();
    const auto rigidbodies = _root->GetComponentsInChildren<Engine::Rigidbody>();
    // Earlier contents are replaced, so a repeated call does not gather duplicates.
    _colliders.assign(colliders.begin(), colliders.end());
    _rigidbodies.assign(rigidbodies.begin(), rigidbodies.end());
    _parts.clear();
    for (Engine::Transform* part : _root->GetComponentsInChildren<Engine::Transform>()) {
        _parts.push_back({.transform = part});
    }
    SaveLocal();
    LoadLayers();
    if (deactivate) {
        Deactivate();
    }
    _active = false;
    return *this;
}

void RagdollController::Activate() {
    SetActive(true);
}

void RagdollController::Deactivate() {
    if (_active) {
        // The bodies turn kinematic before the pose is restored, so physics does not carry the
        // parts away again.
        SetActive(false);
        ResetLocal();
    }
}

void RagdollController::SetActive(bool isActive) {
    _active = isActive;
    SetKinematic(!isActive);
    ActivateColliders(true);
    _animator->SetEnabled(!isActive);
    if (_mainCollider) {
        _mainCollider->SetEnabled(!isActive);
    }
    if (_mainRigidbody) {
        // Runs opposite to the parts: the main body is kinematic while they are simulated.
        _mainRigidbody->SetKinematic(isActive);
    }
}

void RagdollController::Push(Engine::Rigidbody& body, Vec3 force) {
    // Only the push that starts the ragdoll counts; further ones are ignored while it is active.
    // Activation precedes the force because a kinematic body does not respond to forces.
    if (!_active) {
        Activate();
        body.AddForce(force, Engine::ForceMode::Impulse);
    }
}

void RagdollController::PushChest(Vec3 force) {
    if (!_active) {
        Activate();
        // The force mode differs from the one in Push, so the same vector does not have the same
        // effect in both.
        _chest->AddForce(force, Engine::ForceMode::VelocityChange);
    }
}

void RagdollController::SetKinematic(bool value) {
    for (const auto& body : _rigidbodies) {
        body->SetKinematic(value);
    }
}

void RagdollController::ActivateColliders(bool value) {
    for (const auto& collider : _colliders) {
        collider->SetEnabled(value);
    }
}

void RagdollController::ActivateTriggers(bool value) {
    for (const auto& collider : _colliders) {
        collider->SetTrigger(value);
        if (_activateChangeLayer) {
            collider->GetObject().SetLayer(value ? _enabledLayer : _disabledLayer);
        }
    }
}

void RagdollController::ChangeLayers() {
    for (const auto& collider : _colliders) {
        ChangeLayer(*collider);
    }
}

void RagdollController::ChangeLayer(Engine::Collider& collider) const {
    collider.GetObject().SetLayer(_active ? _enabledLayer : _disabledLayer);
}

void RagdollController::DoActivationColliderActions(const std::vector<ColliderAction>& actions) {
    for (const auto& collider : _colliders) {
        // One collider gets all the actions before the next: two actions A and B on two colliders
        // run as A1, B1, A2, B2.
        for (const ColliderAction& action : actions) {
            action(*collider);
        }
    }
}

void RagdollController::LoadLayers() {
    _enabledLayer = Engine::LayerId::Of(_enabledLayerName);
    _disabledLayer = Engine::LayerId::Of(_disabledLayerName);
}

void RagdollController::SaveLocal() {
    for (Part& part : _parts) {
        part.localPosition = part.transform->LocalPosition();
        part.localRotation = part.transform->LocalRotation();
    }
}

void RagdollController::ResetLocal() {
    for (const Part& part : _parts) {
        part.transform->SetLocalPosition(part.localPosition);
        part.transform->SetLocalRotation(part.localRotation);
    }
}

}  // namespace Game
