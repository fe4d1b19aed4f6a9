/*
 * Checks ring requests as they are built, and routes a request by its class to the searcher whose
 * served class is the fewest steps away.
 */
#include "units/navigation/navigation_service.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

DonatNavigationRequest::DonatNavigationRequest(Vec3 source, float maxDistance, float minDistance)
    : INavigationRequest(source),
      MaxDistance(std::max(maxDistance, 0.0f)),
      MinDistance(std::max(minDistance, 0.0f)) {
    // Both values are clamped by now, so a maximum of 0 or less fails whatever the minimum: -1 and
    // -3 become 0 and 0.
    if (MaxDistance <= MinDistance) {
        throw std::invalid_argument("MaxDistance must be greater than MinDistance");
    }
}

NavMeshService::NavMeshService(Engine::All<INavigationSearcher> searchers)
    : _searchers(std::move(searchers)) {}

NavMeshNavigationResponse NavMeshService::GetPosition(const INavigationRequest& request) const {
    const Engine::Type type = Engine::Type::Of(request);
    const INavigationSearcher* nearest = nullptr;
    int fewestSteps = 0;
    for (const INavigationSearcher* searcher : _searchers) {
        const std::optional<int> steps = type.StepsTo(searcher->ServicedRequestType());
        // On equal steps the later searcher wins, so the order of _searchers matters when two
        // serve the same class.
        if (steps && (!nearest || *steps <= fewestSteps)) {
            nearest = searcher;
            fewestSteps = *steps;
        }
    }
    if (!nearest) {
        throw std::invalid_argument("No INavigationSearcher serves " + type.Name());
    }
    return nearest->Search(request);
}

}  // namespace Game
