#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/utilities/ranges.h"

namespace Game {

/// Spins its object about one of its own axes.
class ConstantRotator final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Update() override;

private:
    float _speed = 0.0f;  ///< Degrees a second.
    Vec3 _rotateAxis = Vec3::Up;
};

/// Turns its object's front, or its back, to the camera.
class LookAtCamera final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("isReverse", _isReverse); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Face(Vec3 cameraPosition);

    bool _isReverse = false;
};

/// Keeps its object at a target, unless that sinks through the floor.
class MoveFollower final : public Engine::Component {
public:
    enum class UpdateType { Update, LateUpdate, FixedUpdate };

    void Describe(Engine::Fields& fields) override;

    void Activate() { _isActive = true; }
    void Stop() { _isActive = false; }

    void Update() override { Follow(UpdateType::Update); }
    void LateUpdate() override { Follow(UpdateType::LateUpdate); }
    void FixedUpdate() override { Follow(UpdateType::FixedUpdate); }

private:
    void Follow(UpdateType tick);

    bool _isActive = false;
    Engine::Handle<Engine::Transform> _target;
    UpdateType _updateType = UpdateType::Update;
    Vector3Bool _freezeAxis;
    bool _hasBounds = false;
    FloatRange _bounds;  ///< Along x.
};

}  // namespace Game
