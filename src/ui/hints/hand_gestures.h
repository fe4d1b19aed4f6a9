#pragma once

#include "engine/canvas/image.h"
#include "engine/core/tween.h"
#include "gameplay/feedback/snap_point.h"
#include "ui/framework/activatable.h"

namespace Game {

/// A gesture that a pointing hand repeats, in game time, until it is deactivated.
class TutorialHandGesture : public Engine::Component, public IActivatable {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("hand", _hand); }

    /// Starts from its first step, also if it is running.
    void Activate() override;
    /// Leaves the hand as it is.
    void Deactivate() override { _animation.Kill(); }

protected:
    Engine::Tween Press() const { return Bend(0.0f, 1.0f); }
    Engine::Tween Release() const { return Bend(1.0f, 0.0f); }

    Engine::Handle<Engine::Transform> _hand;

private:
    /// Puts the hand where the gesture begins, and makes one round of it.
    virtual Engine::Sequence Begin() = 0;
    /// From 0, at rest, to 1, pressed right down.
    Engine::Tween Bend(float from, float to) const;

    Engine::Tween _animation;
};

/// Appears, drags between two points of the world, and fades.
class TutorialHandDragAnimation final : public TutorialHandGesture {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

private:
    Engine::Sequence Begin() override;

    Engine::Handle<Engine::Image> _handImage;
    Engine::Handle<Engine::Transform> _from;
    Engine::Handle<Engine::Transform> _to;
    Engine::Handle<Engine::Camera> _camera;
    Vec3 _fromPosition;  ///< Pixels, as seen on waking.
    Vec3 _toPosition;
};

/// Taps one spot.
class TutorialHandClickAnimation : public TutorialHandGesture {
public:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Sequence Begin() override;

    Engine::Handle<SnapPoint> _clickPoint;
};

/// The same; content may name the button that is meant.
class TutorialHandWithButtonClickAnimation final : public TutorialHandClickAnimation {
public:
    void Describe(Engine::Fields& fields) override;
};

}  // namespace Game
