#pragma once

#include <optional>

#include "engine/render/cameras/camera_rig.h"

namespace Engine {

/// Puts the `Camera` on its object where the live `CameraRig` wants it, and blends when another rig
/// takes over. Blends run on unscaled time. While no rig is live the camera is left alone, and the
/// next one is cut to.
class CameraBrain final : public Component {
public:
    void Describe(Fields& fields) override { fields("blendTime", _blendTime); }

    /// As of the last update; null if there is none.
    CameraRig* LiveRig() const { return _live.Get(); }
    bool IsBlending() const { return _blend.has_value(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraDirector;

    struct Blend {
        CameraPose from;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };

    void Show(CameraRig* rig);

    float _blendTime = 0.0f;  ///< Seconds, for rigs that name none. 0 is a cut.
    Handle<CameraRig> _live;
    std::optional<CameraPose> _shown;
    std::optional<Blend> _blend;
};

}  // namespace Engine
