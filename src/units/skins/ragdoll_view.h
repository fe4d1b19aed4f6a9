#pragma once

#include "units/skins/skin_view.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

/// A skin that can fall. Every rigid body and collider under it is a part of the ragdoll.
class RagdollView final : public SkinView {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Transform*> Parts() const;
    void SetKinematic(bool isActive);
    void SetColliderActive(bool isActive);
    /// `force` is a change of the chest's velocity.
    void Push(Vec3 force);

private:
    Engine::Handle<Engine::Rigidbody> _chest;
};

}  // namespace Game
