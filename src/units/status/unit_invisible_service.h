#pragma once

#include <map>
#include <set>

#include "units/core/unit_support_service.h"

namespace Game {

/// A victim is invisible, and cannot be hit, while at least one source holds it so. Sources are
/// told apart by address. Hunters and unknown units are ignored.
class IUnitInvisibleService {
public:
    virtual ~IUnitInvisibleService() = default;

    virtual bool IsInvisible(UnitId unitId) const = 0;
    virtual void AddInvisibleSource(const void* source, UnitId unitId) = 0;
    virtual void RemoveInvisibleSource(const void* source, UnitId unitId) = 0;
};

class UnitInvisibleService final : public IUnitInvisibleService, public VictimSupportService {
public:
    using VictimSupportService::VictimSupportService;

    bool IsInvisible(UnitId unitId) const override;
    void AddInvisibleSource(const void* source, UnitId unitId) override;
    void RemoveInvisibleSource(const void* source, UnitId unitId) override;

private:
    void UnitRemovedCallback(IVictimPresenter& unit) override;

    std::map<UnitId, std::set<const void*>> _sourceMap;
};

}  // namespace Game
