#pragma once

#include <vector>

#include "engine/core/owner.h"
#include "units/core/unit_id_service.h"

namespace Game {

class IHunterPresenter;
class IVictimPresenter;

/// The base of the services that give units one capability each, by id. Such a service must exist
/// before the first unit does.
class UnitSupportService : public Engine::Owner {
public:
    explicit UnitSupportService(UnitIdService& idService);

    /// Stops following the units.
    void Dispose() { EndLifetime(); }

protected:
    IUnitPresenter* TryGetUnit(UnitId unitId) const { return _idService.TryGet(unitId); }
    IUnitPresenter& GetUnitOrThrow(UnitId unitId) const;

    /// The unit is complete and in its place, but its registry has not announced it yet.
    virtual void UnitAddedCallback(UnitId) {}
    /// The unit can still be used.
    virtual void UnitRemovedCallback(UnitId) {}

private:
    UnitIdService& _idService;
};

/// The base of the services for one role: `TUnit` is `IHunterPresenter` or `IVictimPresenter`.
template <class TUnit>
class UnitSupportServiceOf : public UnitSupportService {
public:
    using UnitSupportService::UnitSupportService;

protected:
    /// In order of creation.
    const std::vector<UnitId>& SupportedUnits() const { return _supportedUnits; }
    bool IsUnitSupported(UnitId unitId) const;
    void ThrowIfUnitNotSupported(UnitId unitId) const;
    /// Null for a unit of the other role, too.
    TUnit* TryGetUnit(UnitId unitId) const;
    TUnit& GetSupportedUnit(UnitId unitId) const;

    virtual void UnitAddedCallback(TUnit&) {}
    virtual void UnitRemovedCallback(TUnit&) {}

private:
    void UnitAddedCallback(UnitId unitId) final;
    void UnitRemovedCallback(UnitId unitId) final;

    std::vector<UnitId> _supportedUnits;
};

extern template class UnitSupportServiceOf<IHunterPresenter>;
extern template class UnitSupportServiceOf<IVictimPresenter>;

using HunterSupportService = UnitSupportServiceOf<IHunterPresenter>;
using VictimSupportService = UnitSupportServiceOf<IVictimPresenter>;

}  // namespace Game
