/*
 * Offers freezing by unit id, with a signal to follow it; a set of ids is the service's record.
 */
#pragma once

#include <set>

#include "units/core/unit_support_service.h"

namespace Game {

/// A frozen unit is ice, and its animation stands still. Unknown units are ignored.
class IUnitFreezeService {
public:
    virtual ~IUnitFreezeService() = default;

    virtual bool IsFrozen(UnitId unitId) const = 0;
    virtual void Freeze(UnitId unitId) = 0;
    virtual void Unfreeze(UnitId unitId) = 0;

    // Carries the unit and its new state, true for frozen. It fires after the presenter has
    // changed.
    Engine::Signal<UnitId, bool> OnUnitFreezeChanged;
};

class UnitFreezeService final : public IUnitFreezeService, public UnitSupportService {
public:
    using UnitSupportService::UnitSupportService;

    bool IsFrozen(UnitId unitId) const override { return _frozenUnits.contains(unitId); }
    void Freeze(UnitId unitId) override;
    void Unfreeze(UnitId unitId) override;

private:
    // No signal here: a removed unit just drops out of the set.
    void UnitRemovedCallback(UnitId unitId) override { _frozenUnits.erase(unitId); }

    std::set<UnitId> _frozenUnits;
};

}  // namespace Game
