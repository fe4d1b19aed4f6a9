#include "units/sight/field_of_view_service.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace Game {
namespace {

constexpr float MAX_ANGLE = 360.0f;

Vec3 Turned(Vec3 direction, float yaw) {
    return Quat::AngleAxis(yaw, Vec3::Up) * direction;
}

/// The rays from one edge of the fan to the other; chance decides which edge comes first.
std::vector<Vec3> GetFan(const SensorRequest& request) {
    const float side = Engine::Random::Value() < 0.5f ? 1.0f : -1.0f;
    const float step = request.CastCount > 1 ? request.Angle / float(request.CastCount - 1) : 0.0f;
    std::vector<Vec3> rays;
    for (int i = 0; i < request.CastCount; ++i) {
        const float yaw = side * (request.Angle * 0.5f - float(i) * step);
        rays.push_back(Turned(request.Direction, yaw) * request.Distance);
    }
    return rays;
}

}  // namespace

Vec3 RandomDirectionFilter::Select(Vec3, const std::vector<Vec3>& directions) const {
    return directions[std::size_t(Engine::Random::Range(0, int(directions.size())))];
}

SensorResult FieldOfViewService::Cast(const SensorRequest& request) const {
    std::vector<Vec3> freeRays;
    Vec3 farthestHit = request.From;
    float farthestDistance = 0.0f;
    for (const Vec3 ray : GetFan(request)) {
        const auto hit =
            Engine::Physics::Raycast({request.From, ray}, request.Distance, request.CastLayer,
                                     Engine::TriggerInteraction::Ignore);
        if (!hit) {
            freeRays.push_back(ray);
        } else if (hit->distance >= farthestDistance) {
            farthestDistance = hit->distance;
            farthestHit = hit->point;
        }
    }
    if (!freeRays.empty()) {
        return {request.From + request.Filter.Select(request.Direction, freeRays)};
    }
    return {farthestHit, farthestDistance <= request.MinDistanceToRotate};
}

bool FieldOfViewService::IsCornered(const SensorRequest& request) const {
    // The answer does not hang on the order of the rays, and a free one most often lies ahead, so
    // they are cast from the middle of the fan outwards.
    std::vector<Vec3> fan = GetFan(request);
    std::ranges::stable_sort(fan, {},
                             [&](Vec3 ray) { return -Engine::Dot(ray, request.Direction); });
    float farthestDistance = 0.0f;
    for (const Vec3 ray : fan) {
        const auto hit =
            Engine::Physics::Raycast({request.From, ray}, request.Distance, request.CastLayer,
                                     Engine::TriggerInteraction::Ignore);
        if (!hit) {
            // The rest of the fan cannot change the answer. The filter still picks, as in `Cast`.
            request.Filter.Select(request.Direction, {ray});
            return false;
        }
        farthestDistance = std::max(farthestDistance, hit->distance);
    }
    return farthestDistance <= request.MinDistanceToRotate;
}

std::vector<Vec3> FieldOfViewService::GetDirectionsInAngle(
    const GetDirectionRequest& request) const {
    std::vector<Vec3> directions;
    for (int i = 0; i < request.CastCount; ++i) {
        const float yaw = MAX_ANGLE / float(request.CastCount) * float(i) + request.Angle;
        const Vec3 direction = Turned(Vec3::Forward, yaw);
        if (!Engine::Physics::Raycast({request.Source, direction})) {
            directions.push_back(direction * request.Distance);
        }
    }
    return directions;
}

bool FieldOfViewService::IsInViewAngle(const InViewAngleRequest& request) const {
    const Vec3 direction = (request.Target - request.Source).Normalized();
    return Engine::Angle(direction, request.SourceForward) <= request.Angle * 0.5f;
}

}  // namespace Game
