/*
 * Adds the attack side to the shared unit presenter; both bases inherit IUnitPresenter virtually,
 * so a hunter holds one such base and the overrides from UnitPresenter serve callers of
 * IHunterPresenter too.
 */
#pragma once

#include "units/presenters/unit_presenter.h"

namespace Game {

class UnitAttackComponent;

class HunterPresenter final : public IHunterPresenter, public UnitPresenter {
public:
    using UnitPresenter::UnitPresenter;

    int Damage() const override;
    bool IsMelee() const override;
    const AttackInfo& GetAttackInfo() const override;
    float GetAttackSpeed() const override;
    void PlayDealDamageSound() override;
    void SwitchToRangeAttack() override;
    void SwitchToMeleeAttack() override;
    void RotateTongueTo(Vec3 target) override;
    void RotateTongueBack() override;

private:
    UnitView& CreateView(IGameObjectPoolsService& poolsService) override;
    UnitAttackComponent& GetAttack() const;
    void SetMelee(bool isMelee);
};

}  // namespace Game
