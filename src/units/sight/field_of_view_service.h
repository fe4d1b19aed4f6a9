#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/project.h"

namespace Game {

/// Chooses among the free directions of a fan of rays.
class IDirectionFilter {
public:
    virtual ~IDirectionFilter() = default;

    /// `directions` is never empty.
    virtual Vec3 Select(Vec3 forward, const std::vector<Vec3>& directions) const = 0;
};

class RandomDirectionFilter final : public IDirectionFilter {
public:
    Vec3 Select(Vec3 forward, const std::vector<Vec3>& directions) const override;
};

struct SensorRequest {
    Vec3 From;
    Vec3 Direction;      ///< The middle of the fan.
    float Angle = 0.0f;  ///< The fan's full opening.
    int CastCount = 0;
    float Distance = 0.0f;
    float MinDistanceToRotate = 0.0f;
    Engine::LayerMask CastLayer;
    const IDirectionFilter& Filter;
};

struct SensorResult {
    /// The end of a free ray. With every ray blocked, the farthest point that one of them reached.
    Vec3 TargetPosition;
    /// Every ray is blocked within `MinDistanceToRotate`.
    bool CanLookAround = false;
};

struct GetDirectionRequest {
    Vec3 Source;
    float Angle = 0.0f;     ///< The yaw of the first ray.
    float Distance = 0.0f;  ///< The length of the answers; the rays themselves have no end.
    int CastCount = 0;
};

struct InViewAngleRequest {
    Vec3 Source;
    Vec3 SourceForward;
    Vec3 Target;
    float Angle = 0.0f;  ///< The full opening.
};

/// Feels out the level with level rays.
class IFieldOfViewService {
public:
    virtual ~IFieldOfViewService() = default;

    virtual SensorResult Cast(const SensorRequest& request) const = 0;
    /// What `Cast` would give as `CanLookAround`, with chance drawn on as `Cast` draws on it. It
    /// stops at the first free ray.
    virtual bool IsCornered(const SensorRequest& request) const = 0;
    /// The directions of a full circle in which nothing stands.
    virtual std::vector<Vec3> GetDirectionsInAngle(const GetDirectionRequest& request) const = 0;
    /// Height counts.
    virtual bool IsInViewAngle(const InViewAngleRequest& request) const = 0;
};

class FieldOfViewService final : public IFieldOfViewService {
public:
    SensorResult Cast(const SensorRequest& request) const override;
    bool IsCornered(const SensorRequest& request) const override;
    std::vector<Vec3> GetDirectionsInAngle(const GetDirectionRequest& request) const override;
    bool IsInViewAngle(const InViewAngleRequest& request) const override;
};

}  // namespace Game
