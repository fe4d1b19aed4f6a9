#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Shakes the view of the `CameraRig` on its object. The gains scale the size and the pace of the
/// shake that content describes; the view does not jump when they change.
class CameraNoise final : public Component {
public:
    void Describe(Fields& fields) override;

    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }

    /// The present shake, in the camera's own space.
    Vec3 PositionOffset() const;
    Quat RotationOffset() const;

    void LateUpdate() override;

private:
    float _amplitudeGain = 0.0f;
    float _frequencyGain = 1.0f;
    Vec3 _angles{1.0f, 1.0f, 0.5f};  ///< The widest turn at a gain of 1, in degrees.
    Vec3 _shift;                     ///< The widest move at a gain of 1, in metres.
    float _frequency = 1.0f;         ///< Sways a second at a gain of 1.

    double _phase = 0.0;
    float _strength = 0.0f;  ///< Follows the amplitude gain closely.
};

}  // namespace Engine
