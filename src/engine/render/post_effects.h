#pragma once

#include "engine/core/math.h"

namespace Engine {

class Fields;

/// Shades the edges of the picture.
struct Vignette {
    void Describe(Fields& fields);

    bool active = true;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float intensity = 0.0f;   ///< 0..1; at 0.5 the corners are all but covered.
    float smoothness = 0.5f;  ///< 0..1.
};

struct ColorAdjustments {
    void Describe(Fields& fields);

    bool active = true;
    float postExposure = 0.0f;  ///< Stops.
    float contrast = 0.0f;      ///< -100..100.
    float saturation = 0.0f;    ///< -100 (grey)..100.
    Color colorFilter;
};

struct LensDistortion {
    void Describe(Fields& fields);

    bool active = true;
    float intensity = 0.0f;  ///< -1 (bulging)..1 (pinched).
};

/// The effects on one picture. As they are made, they change nothing.
struct PostEffects {
    Vignette vignette;
    ColorAdjustments colorAdjustments;
    LensDistortion lensDistortion;
};

}  // namespace Engine
