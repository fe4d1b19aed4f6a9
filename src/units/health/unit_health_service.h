#pragma once

#include "units/attack/attack_response.h"
#include "units/core/unit_support_service.h"

namespace Game {

/// Only victims have health, and nothing heals them.
class IUnitHealthService {
public:
    virtual ~IUnitHealthService() = default;

    /// In order of creation.
    virtual std::vector<UnitId> AliveUnits() const = 0;
    /// False for hunters and unknown units.
    virtual bool IsAlive(UnitId unitId) const = 0;
    /// Does nothing unless the target is a living victim.
    virtual void TryApplyDamage(const AttackResponse& response) = 0;

    Engine::Signal<UnitId> OnUnitDied;
};

class UnitHealthService final : public IUnitHealthService, public VictimSupportService {
public:
    using VictimSupportService::VictimSupportService;

    std::vector<UnitId> AliveUnits() const override;
    bool IsAlive(UnitId unitId) const override;
    void TryApplyDamage(const AttackResponse& response) override;
};

}  // namespace Game
