#pragma once

#include <limits>

#include "engine/scene/scene_object.h"

namespace Game {

struct InViewAngleRequest {
    Vec3 Source;
    Vec3 SourceForward;
    Vec3 Target;
    float Angle = 0.0f;  ///< Degrees to either side.
};

namespace NavigationUtils {

/// Whether the target lies within the angle of the viewer's facing, whatever its height.
bool InViewAngle(const InViewAngleRequest& request);

/// The nearest of the items for which `condition(*item)` holds; the first of equals. An item is a
/// pointer or a handle to a transform or another component, and the result is null if none counts.
template <class Items, class Condition>
typename Items::value_type GetNearest(const Items& items, Vec3 position, Condition condition) {
    typename Items::value_type nearest{};
    float least = std::numeric_limits<float>::infinity();
    for (const auto& item : items) {
        if (!item || !condition(*item)) {
            continue;
        }
        const float distance = (item->GetTransform().Position() - position).LengthSquared();
        if (distance < least) {
            least = distance;
            nearest = item;
        }
    }
    return nearest;
}

template <class Items>
typename Items::value_type GetNearest(const Items& items, Vec3 position) {
    return GetNearest(items, position, [](const auto&) { return true; });
}

}  // namespace NavigationUtils
}  // namespace Game
