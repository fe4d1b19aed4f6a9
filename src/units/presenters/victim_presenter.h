/*
 * Adds health, damage feedback and collider control to the shared unit presenter, whose overrides
 * also answer for the IVictimPresenter side through the common virtual base.
 */
#pragma once

#include "units/presenters/unit_presenter.h"

namespace Game {

class VictimPresenter final : public IVictimPresenter, public UnitPresenter {
public:
    VictimPresenter(UnitId id, const UnitConfig& config, IGameObjectPoolsService& poolsService,
                    IFieldOfViewService& fieldOfViewService, AudioController& audioController);

    int Health() const override { return _health; }
    void ApplyDamage(int damage) override;
    void PlayBodyFallSound() override;
    void TryPlayBreathSound(float ratio) override;
    void StopBreathSound() override;
    void PlayTakeDamageSound(bool isFrozen) override;
    void CreateBloodEffect() override;
    void SetColliderActive(bool isActive) override;

private:
    UnitView& CreateView(IGameObjectPoolsService& poolsService) override;

    int _health;
    // The breath played last, kept so that the next one can differ.
    Engine::Asset<Engine::AudioClip> _lastBreathClip;
};

}  // namespace Game
