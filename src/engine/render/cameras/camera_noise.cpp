#include "engine/render/cameras/camera_noise.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

/// How quickly the shake follows a change of its gain, per second.
constexpr float Response = 25.0f;

/// A smooth wander within -1..1 that never repeats, a different one for each channel.
float Sway(double phase, int channel) {
    const double angle = 2.0 * Pi * phase * (1.0 + 0.13 * channel) + 2.4 * channel;
    return float(0.55 * std::sin(angle) + 0.3 * std::sin(0.437 * angle + 1.0) +
                 0.15 * std::sin(2.183 * angle + 2.0));
}

Vec3 Sways(double phase, int firstChannel) {
    return {Sway(phase, firstChannel), Sway(phase, firstChannel + 1),
            Sway(phase, firstChannel + 2)};
}

}  // namespace

void CameraNoise::Describe(Fields& fields) {
    fields("amplitudeGain", _amplitudeGain);
    fields("frequencyGain", _frequencyGain);
    fields("angles", _angles);
    fields("shift", _shift);
    fields("frequency", _frequency);
}

Vec3 CameraNoise::PositionOffset() const {
    return Sways(_phase, 3) * _shift * _strength;
}

Quat CameraNoise::RotationOffset() const {
    return Quat::Euler(Sways(_phase, 0) * _angles * _strength);
}

void CameraNoise::LateUpdate() {
    _phase += double(_frequency * _frequencyGain * Time::Delta());
    _strength = Lerp(_strength, _amplitudeGain, 1.0f - std::exp(-Response * Time::Delta()));
}

}  // namespace Engine
