/*
 * Offers two ways to turn a request into a point on the navigation mesh: one samples at the source
 * itself, the other at random spots around it. When nothing fits, both say so in the response
 * instead of throwing.
 */
#include "units/navigation/navigation_searchers.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"

namespace Game {
namespace {

constexpr int MAX_SEARCH_TRY_COUNT = 10;
constexpr float MIN_ANGLE = 0.0f;
constexpr float MAX_ANGLE = 360.0f;

}  // namespace

NavMeshNavigationResponse SimpleNavigationSearcher::SearchPosition(
    const INavigationRequest& request) const {
    const std::optional<Vec3> point = Engine::NavMesh::SamplePosition(request.Source);
    return {point.has_value(), point.value_or(request.Source)};
}

NavMeshNavigationResponse DonatNavigationSearcher::SearchPosition(
    const DonatNavigationRequest& request) const {
    for (int attempt = 0; attempt < MAX_SEARCH_TRY_COUNT; ++attempt) {
        const Quat turn = Quat::AngleAxis(Engine::Random::Range(MIN_ANGLE, MAX_ANGLE), Vec3::Up);
        const float length = Engine::Random::Range(request.MinDistance, request.MaxDistance);
        const std::optional<Vec3> point =
            Engine::NavMesh::SamplePosition(request.Source + turn * Vec3::Forward * length);
        if (!point) {
            continue;
        }
        // Sampling may shift the spot, so the result itself is measured. With a ring of 2 to 5, a
        // spot drawn at 4.8 that ends up at 5.3 costs one try.
        const float distance = Engine::Distance(*point, request.Source);
        if (distance >= request.MinDistance && distance <= request.MaxDistance) {
            return {true, *point};
        }
    }
    return {false, request.Source};
}

}  // namespace Game
