#pragma once

#include <vector>

#include "engine/core/container.h"
#include "engine/core/math.h"

namespace Game {

/// Asks for a walkable point. Its class decides which searcher answers.
struct INavigationRequest {
    virtual ~INavigationRequest() = default;

    Vec3 Source;

protected:
    explicit INavigationRequest(Vec3 source) : Source(source) {}
};

/// The walkable point nearest to the source.
struct SimpleNavigationRequest : INavigationRequest {
    explicit SimpleNavigationRequest(Vec3 source) : INavigationRequest(source) {}
};

/// A random walkable point in a ring round the source.
struct DonatNavigationRequest : INavigationRequest {
    /// A negative distance counts as 0. Throws if that leaves no ring.
    DonatNavigationRequest(Vec3 source, float maxDistance, float minDistance);

    float MaxDistance;
    float MinDistance;
};

struct NavMeshNavigationResponse {
    bool IsSuccess = false;
    Vec3 Position;  ///< The request's source, if nothing was found.
};

class INavigationService {
public:
    virtual ~INavigationService() = default;

    virtual NavMeshNavigationResponse GetPosition(const INavigationRequest& request) const = 0;
};

class INavigationSearcher {
public:
    virtual ~INavigationSearcher() = default;

    virtual Engine::Type ServicedRequestType() const = 0;
    /// Throws for a request that it does not serve.
    virtual NavMeshNavigationResponse Search(const INavigationRequest& request) const = 0;
};

/// Hands each request to the searcher of its nearest base class.
class NavMeshService final : public INavigationService {
public:
    explicit NavMeshService(Engine::All<INavigationSearcher> searchers);

    NavMeshNavigationResponse GetPosition(const INavigationRequest& request) const override;

private:
    std::vector<INavigationSearcher*> _searchers;
};

}  // namespace Game
