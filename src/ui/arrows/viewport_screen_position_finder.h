#pragma once

#include "engine/render/camera.h"
#include "foundation/utilities/ranges.h"

namespace Game {

struct ViewportGetPlaceDataRequest {
    Vec3 Source;  ///< Where the player stands.
    Vec3 SourceForward;
    Vec3 Target;
    Vec3 PrevPosition;  ///< The arrow's pixel so far; zero makes it jump to its place.
};

struct DirectionArrowPlaceData {
    Vec3 Position;   ///< Pixels.
    Vec3 Direction;  ///< Where the arrow's up axis points.
    bool InView = false;
};

/// Finds the place of a target's arrow: on the target while that is in view, else near the edge
/// of the screen on the side to turn to, with targets behind the player toward the bottom.
class ViewportScreenPositionFinder final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    DirectionArrowPlaceData GetPlaceData(const ViewportGetPlaceDataRequest& request);
    Vec2 GetClampedPosition(Vec2 viewportPosition) const;

private:
    /// Fractions of the screen: `min` at the left and bottom, `max` at the right and top.
    Vector2Range _boundsPercent;
    float _overheadMargin = 0.1f;  ///< In place of the top one, for a target straight above.
    Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Game
