#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace Game {

/// The character on the shop's stage, and the confetti of a purchase.
class ShopPlayerPresentation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the place of whoever stood there.
    void UpdatePresentation(const Engine::Template& presentationObject);
    void PlayPurchaseEffect();
    void HidePurchaseEffect() { _purchaseEffect->GetObject().SetActive(false); }

private:
    Engine::Handle<Engine::Transform> _presentationPoint;
    Engine::Handle<Engine::ParticleSystem> _purchaseEffect;

    Engine::Handle<Engine::SceneObject> _playerPresentation;
};

}  // namespace Game
