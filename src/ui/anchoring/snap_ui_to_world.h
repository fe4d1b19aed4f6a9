#pragma once

#include "ui/anchoring/camera_follower.h"

namespace Game {

/// Keeps an element over an object of the world.
class SnapUiToWorldPoint final : public CameraFollower {
public:
    void Describe(Engine::Fields& fields) override;

    void SetPoint(Engine::Transform& point) { _snapPoint = point; }
    /// The element stays where it is.
    void ResetPoint() { _snapPoint = nullptr; }

    void Awake() override;
    void Start() override;

private:
    void Follow(const Engine::Camera& camera) override;

    Engine::Handle<Engine::Transform> _ui;  ///< By default its own object.
    Engine::Handle<Engine::Transform> _snapPoint;
    Vec3 _offset;  ///< Pixels; canvas units with `scaleOffsetByCanvas`.
    bool _scaleOffsetByCanvas = false;
    Engine::Handle<Engine::Transform> _canvas;
};

/// Keeps an element over a fixed place in the world.
class SnapUiToWorldPosition final : public CameraFollower {
public:
    void Describe(Engine::Fields& fields) override;

    void SetPosition(Vec3 position) { _snapPosition = position; }

private:
    void Follow(const Engine::Camera& camera) override;

    Engine::Handle<Engine::Transform> _ui;
    Vec3 _snapPosition;
};

}  // namespace Game
