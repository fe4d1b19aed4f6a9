#pragma once

#include <optional>

#include "units/core/unit_support_service.h"
#include "units/sight/field_of_view_service.h"

namespace Game {

class IUnitNavigationService;

/// What a unit sees. An unknown unit, or one without a `FieldOfViewComponent`, throws.
class IUnitFieldOfViewService {
public:
    virtual ~IUnitFieldOfViewService() = default;

    /// Among the targets in plain sight, a later one wins if it is no farther and no wider off the
    /// unit's facing.
    virtual std::optional<UnitId> TryGetClosestTarget(UnitId unitId,
                                                      const std::vector<UnitId>& targets) const = 0;
    virtual SensorResult SensorCast(UnitId unitId, Vec3 direction,
                                    const IDirectionFilter& filter) const = 0;
    /// `SensorCast(unitId, direction, filter).CanLookAround`, for less.
    virtual bool IsCornered(UnitId unitId, Vec3 direction,
                            const IDirectionFilter& filter) const = 0;
    /// Walls do not count.
    virtual bool InViewAngle(UnitId unitId, Vec3 targetPosition) const = 0;
};

class UnitFieldOfViewService final : public IUnitFieldOfViewService, public UnitSupportService {
public:
    UnitFieldOfViewService(UnitIdService& idService, IUnitNavigationService& navigationService);

    std::optional<UnitId> TryGetClosestTarget(UnitId unitId,
                                              const std::vector<UnitId>& targets) const override;
    SensorResult SensorCast(UnitId unitId, Vec3 direction,
                            const IDirectionFilter& filter) const override;
    bool IsCornered(UnitId unitId, Vec3 direction, const IDirectionFilter& filter) const override;
    bool InViewAngle(UnitId unitId, Vec3 targetPosition) const override;

private:
    IUnitNavigationService& _navigationService;
};

}  // namespace Game
