/*
 * Tests whether a target falls inside a viewer's field of view, using directions only and no
 * distance.
 */
#include "foundation/utilities/navigation_utils.h"

namespace Game::NavigationUtils {

bool InViewAngle(const InViewAngleRequest& request) {
    // Height is dropped before normalising, so the remaining horizontal part has full length.
    // `SourceForward` is used as given.
    const Vec3 direction = (request.Target - request.Source).WithY(0.0f).Normalized();
    return Engine::Angle(direction, request.SourceForward) < request.Angle;
}

}  // namespace Game::NavigationUtils
