#pragma once

#include "engine/render/camera.h"

namespace Game {

/// A place on the screen for a hint to point at.
class SnapPoint : public Engine::Component {
public:
    /// Pixels from the bottom left.
    virtual Vec3 Position() const = 0;
};

/// Where an element of a canvas is.
class SnapPointUI final : public SnapPoint {
public:
    void Describe(Engine::Fields& fields) override { fields("point", _point); }

    Vec3 Position() const override { return (_point ? *_point : GetTransform()).Position(); }

private:
    Engine::Handle<Engine::Transform> _point;  ///< By default its own object.
};

/// Where a point of the world is seen.
class SnapPointWorldToUI final : public SnapPoint {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("worldPoint", _worldPoint);
        fields.Required("camera", _camera);
    }

    Vec3 Position() const override { return _camera->WorldToScreenPoint(_worldPoint->Position()); }

private:
    Engine::Handle<Engine::Transform> _worldPoint;
    Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Game
