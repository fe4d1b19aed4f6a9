#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "units/core/unit_support_service.h"
#include "units/sight/field_of_view_service.h"

namespace Game {

class IUnitNavigationService;

/// What a unit sees. An unknown unit, or one without a `FieldOfViewComponent`, throws.
class IUnitFieldOfViewService {
public:
    virtual ~IUnitFieldOfViewService() = default;

    /// Among the targets in plain sight, a later one wins if it is no farther and no wider off the
    /// unit's facing. Within one step, a unit that stands where it stood sees a target that stands
    /// where it stood as before, without looking again: a graph may ask several times in a tick.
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
    /// Whether a unit saw a target in plain sight, in the step of `_lookedAt`.
    struct Look {
        UnitId unitId;
        UnitId targetId;
        Vec3 eye;
        Vec3 offset;
        bool isSeen = false;
    };

    bool IsInPlainSight(UnitId unitId, const IUnitPresenter& unit, UnitId targetId, Vec3 eye,
                        Vec3 offset, float distance) const;

    IUnitNavigationService& _navigationService;
    mutable std::vector<Look> _looks;
    mutable std::pair<std::int64_t, double> _lookedAt{-1, 0.0};  ///< The frame and the game time.
};

}  // namespace Game
