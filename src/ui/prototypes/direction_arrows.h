#pragma once

#include <array>

#include "ui/anchoring/camera_follower.h"

namespace Game {

// Three trials of an arrow that points to a target. The game's own arrows are in ui/arrows/.

/// What the trials share. The arrow's picture points up.
struct DirectionArrow {
    std::array<float, 4>
        boundsPercent{};  ///< Left, right, bottom and top, as shares of the screen.
    Engine::Handle<Engine::Transform> from;
    Engine::Handle<Engine::Transform> target;
    Engine::Handle<Engine::Transform> arrow;

    void Describe(Engine::Fields& fields);

    bool IsComplete() const { return from && target && arrow; }
    /// The screen less the margins, in pixels.
    Engine::Rect Area() const;
    /// Degrees from straight ahead to the target, positive to the left.
    float Bearing() const;
    /// Hangs it `height` metres above the floor over a target that shows within `view`. Otherwise
    /// puts it at the margin, turned by the bearing.
    void Point(const Engine::Camera& camera, Engine::Rect view, float height) const;
    void Place(Vec2 pixel, float angle) const;
};

/// A target counts as seen while it is within the margins.
class WorldToUIDirection final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { _arrow.Describe(fields); }
    void Update() override;

private:
    DirectionArrow _arrow;
};

/// A target counts as seen anywhere on the screen. Logs where the arrow is.
class WorldToUIDirectionConverter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { _arrow.Describe(fields); }
    void Update() override;

private:
    DirectionArrow _arrow;
};

/// Places the arrow of an unseen target by its bearing alone. Logs its working.
class WorldToUIDirectionConverter1 final : public CameraFollower {
public:
    void Describe(Engine::Fields& fields) override { _arrow.Describe(fields); }

private:
    void Follow(const Engine::Camera& camera) override;

    DirectionArrow _arrow;
};

/// The turn of an element whose up axis points along `direction`, in degrees.
float UpAngle(Vec2 direction);
Vec2 ClampInto(Engine::Rect area, Vec2 point);

}  // namespace Game
