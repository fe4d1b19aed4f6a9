/*
 * Computes the In curve of a family and derives Out and InOut from it by mirroring, after settling
 * the ends and Linear up front.
 */
#include "engine/core/ease.h"

#include "engine/core/math.h"

namespace Engine {
namespace {

float Bounce(float t) {
    // Four parabolas, each landing at 1.
    constexpr float Pull = 7.5625f;
    // Scaled like this, the landings are at 1, 2, 2.5 and 2.75. Pull is 2.75 squared, so at 2 the
    // result is 0.75 + 0.5 * 0.5 = 1.
    const float at = t * 2.75f;
    const float peak = at < 1.0f ? 0.0f : (at < 2.0f ? 1.5f : (at < 2.5f ? 2.25f : 2.625f));
    const float height = at < 1.0f ? 0.0f : (at < 2.0f ? 0.75f : (at < 2.5f ? 0.9375f : 0.984375f));
    const float offset = (at - peak) / 2.75f;
    return height + Pull * offset * offset;
}

/// The `In` curve of each family; the other two are its reflections.
float EaseIn(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (ease) {
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::InElastic:
            return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Pi / 0.3f);
        case Ease::InBack:
            return t * t * ((Overshoot + 1.0f) * t - Overshoot);
        case Ease::InBounce:
            return 1.0f - Bounce(1.0f - t);
        default:
            return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Some formulas miss their ends, as InExpo gives 2^-10 at 0. Linear must also leave here, as
    // it belongs to no family of three.
    if (ease == Ease::Linear || t <= 0.0f || t >= 1.0f) {
        return Clamp01(t);
    }
    // Relies on the enum listing In, Out and InOut in that order for each family: InOutQuad is 6,
    // so the variant is 2 and the family 4, InQuad.
    const int variant = (int(ease) - int(Ease::InSine)) % 3;
    const auto family = Ease(int(ease) - variant);
    if (variant == 0) {
        return EaseIn(family, t);
    }
    if (variant == 1) {
        return 1.0f - EaseIn(family, 1.0f - t);
    }
    // Each half is the In curve at double speed and half height: InOutQuad at 0.75 gives 1 - 0.25
    // / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2.0f * t) / 2.0f
                    : 1.0f - EaseIn(family, 2.0f - 2.0f * t) / 2.0f;
}

}  // namespace Engine
