#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Game {

/// Turns an animated character that is no unit into a ragdoll, and back.
class RagdollController final : public Engine::Component {
public:
    using ColliderAction = std::function<void(Engine::Collider&)>;

    void Describe(Engine::Fields& fields) override;

    /// Gathers the parts and saves their pose. It then counts as inactive, and with `deactivate`
    /// is made so.
    RagdollController& Initialize(bool deactivate);
    void Activate();
    /// Restores the saved pose and the animation.
    void Deactivate();
    /// Both activate it, and do nothing if it is active already. This force is an impulse.
    void Push(Engine::Rigidbody& body, Vec3 force);
    /// This force is a change of velocity.
    void PushChest(Vec3 force);
    Engine::Rigidbody& Chest() const { return *_chest; }

    void SetKinematic(bool value);
    void ActivateColliders(bool value);
    void ActivateTriggers(bool value);
    /// Both choose the layer by whether it is active.
    void ChangeLayers();
    void ChangeLayer(Engine::Collider& collider) const;
    void DoActivationColliderActions(const std::vector<ColliderAction>& actions);
    void LoadLayers();
    void SaveLocal();
    void ResetLocal();

private:
    struct Part {
        Engine::Handle<Engine::Transform> transform;
        Vec3 localPosition;
        Quat localRotation;
    };

    void SetActive(bool isActive);

    Engine::Handle<Engine::Transform> _root;
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::Rigidbody> _chest;
    Engine::Handle<Engine::Collider> _mainCollider;    ///< May be empty.
    Engine::Handle<Engine::Rigidbody> _mainRigidbody;  ///< May be empty.
    bool _activateChangeLayer = false;  ///< `ActivateTriggers` also changes the layers.
    std::string _enabledLayerName = "Ragdoll";
    std::string _disabledLayerName = "Enemy";

    std::vector<Engine::Handle<Engine::Rigidbody>> _rigidbodies;
    std::vector<Engine::Handle<Engine::Collider>> _colliders;
    std::vector<Part> _parts;
    Engine::LayerId _enabledLayer;
    Engine::LayerId _disabledLayer;
    bool _active = true;
};

}  // namespace Game
