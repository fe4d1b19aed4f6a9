#pragma once

#include "engine/render/view.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Looks along its object's forward axis and fills the screen. It needs no GL.
///
/// Screen points are pixels from the bottom left and viewport points run from 0 to 1. In both, z is
/// the depth in metres, negative behind the camera.
class Camera final : public Component {
public:
    /// The camera that the game is played through. Null if there is none.
    static Camera* Main();
    /// The one that draws: of the enabled cameras, the latest with the highest priority.
    static Camera* Drawing();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = Clamp(degrees, 1.0f, 170.0f); }
    float FarClip() const { return _farClip; }
    LayerMask CullingMask() const { return _cullingMask; }

    View GetView() const { return GetView(_farClip); }
    View GetView(float farClip) const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

private:
    float _fieldOfView = 60.0f;
    float _nearClip = 0.05f;
    float _farClip = 120.0f;
    LayerMask _cullingMask = LayerMask::All();
    int _priority = 0;
    bool _isMain = true;
};

}  // namespace Engine
