#pragma once

#include <map>

#include "engine/core/math.h"
#include "units/core/unit_support_service.h"

namespace Game {

/// Leaves footprints behind units. Unknown units are ignored.
class IUnitFootprintService {
public:
    virtual ~IUnitFootprintService() = default;

    /// For the footprints placed from now on.
    virtual void SetColor(UnitId unitId, Rgba32 value) = 0;
    /// Places one if it is the unit's first, or a stride away from its last.
    virtual void TryPlaceFootprint(UnitId unitId) = 0;
    virtual void ClearFootprints(UnitId unitId) = 0;

    Engine::Signal<UnitId> OnUnitFootprintPlaced;
};

class UnitFootprintService final : public IUnitFootprintService, public UnitSupportService {
public:
    using UnitSupportService::UnitSupportService;

    void SetColor(UnitId unitId, Rgba32 value) override;
    void TryPlaceFootprint(UnitId unitId) override;
    void ClearFootprints(UnitId unitId) override;

private:
    void UnitRemovedCallback(UnitId unitId) override { _lastPositions.erase(unitId); }

    std::map<UnitId, Vec3> _lastPositions;
};

}  // namespace Game
