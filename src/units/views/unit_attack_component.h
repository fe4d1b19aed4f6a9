#pragma once

#include "units/attack/attack_info.h"
#include "units/views/unit_component.h"

namespace Game {

/// A hunter's reach, with its hands and with its tongue.
class UnitAttackComponent final : public UnitComponent {
public:
    void Describe(Engine::Fields& fields) override {
        fields("meleeAttackInfo", _meleeAttackInfo);
        fields("rangeAttackInfo", _rangeAttackInfo);
    }

    const AttackInfo& GetAttackInfo() const {
        return IsMelee ? _meleeAttackInfo : _rangeAttackInfo;
    }

    bool IsMelee = false;

private:
    AttackInfo _meleeAttackInfo;
    AttackInfo _rangeAttackInfo;
};

}  // namespace Game
