/*
 * Ties a searcher to one request class: the template reports that class, checks an incoming
 * request against it and passes it on, already cast, to the derived searcher's private
 * SearchPosition.
 */
#pragma once

#include <stdexcept>

#include "units/navigation/navigation_service.h"

namespace Game {

template <class TRequest>
class NavigationSearcher : public INavigationSearcher {
public:
    Engine::Type ServicedRequestType() const final { return Engine::Type::Of<TRequest>(); }

    NavMeshNavigationResponse Search(const INavigationRequest& request) const final {
        // The cast also accepts classes derived from TRequest, which is what lets a request be
        // answered by the searcher of its base.
        const auto* served = dynamic_cast<const TRequest*>(&request);
        if (!served) {
            throw std::invalid_argument("Request must be of type " + ServicedRequestType().Name());
        }
        return SearchPosition(*served);
    }

private:
    virtual NavMeshNavigationResponse SearchPosition(const TRequest& request) const = 0;
};

// Serving the base class, it can answer a SimpleNavigationRequest as well.
class SimpleNavigationSearcher final : public NavigationSearcher<INavigationRequest> {
    NavMeshNavigationResponse SearchPosition(const INavigationRequest& request) const override;
};

/// Gives up after a few tries that all land outside the ring.
class DonatNavigationSearcher final : public NavigationSearcher<DonatNavigationRequest> {
    NavMeshNavigationResponse SearchPosition(const DonatNavigationRequest& request) const override;
};

}  // namespace Game
