#pragma once

#include "engine/core/tween.h"
#include "engine/render/cameras/spline_follower.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// The view that flies through a portal's tube. Its rig outranks the player's while it is shown.
class PortalCamera final : public Engine::Component {
public:
    static constexpr float FOLLOW_DURATION = 1.0f;

    void Describe(Engine::Fields& fields) override;

    void Show() { GetObject().SetActive(true); }
    void Hide();
    void Place(const Engine::Transform& playerCamera);
    Engine::Tween MoveToEnterPoint(const Engine::Transform& point);
    Engine::Tween MoveToExitPoint(const Engine::Transform& point);
    Engine::Tween StartFollowSpline(Engine::Spline& path);
    /// Goes to that fraction of its path.
    void Follow(float value) { _splinePositioner->SetFraction(value); }
    void StopFollowing() { _splinePositioner->SetEnabled(false); }

private:
    Engine::Tween MoveTo(const Engine::Transform& point, float duration);

    Engine::Handle<Engine::SplineFollower> _splinePositioner;
    float _moveToEnterPointDuration = 0.25f;
    float _moveToExitPointDuration = 0.15f;
};

}  // namespace Game
