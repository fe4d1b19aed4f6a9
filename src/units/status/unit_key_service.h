#pragma once

#include <set>

#include "units/core/unit_support_service.h"

namespace Game {

/// Who carries the level's key. A carrier shows it over its head.
class IUnitKeyService {
public:
    virtual ~IUnitKeyService() = default;

    virtual bool HasKey(UnitId unitId) const = 0;
    /// Throws for an unknown unit.
    virtual void AddKey(UnitId unitId) = 0;
    /// Throws for a carrier that has been removed.
    virtual void RemoveKey(UnitId unitId) = 0;
};

class UnitKeyService final : public IUnitKeyService, public UnitSupportService {
public:
    using UnitSupportService::UnitSupportService;

    bool HasKey(UnitId unitId) const override { return _unitsWithKey.contains(unitId); }
    void AddKey(UnitId unitId) override;
    void RemoveKey(UnitId unitId) override;

private:
    IUnitPresenter& GetCarrier(UnitId unitId) const;

    std::set<UnitId> _unitsWithKey;
};

}  // namespace Game
