/*
 * Gives the settings of the three picture effects the names under which content sets them. Each
 * effect lists its own `active`, so one can be switched off without losing its values.
 */
#include "engine/render/post_effects.h"

#include "engine/core/fields.h"

namespace Engine {

void Vignette::Describe(Fields& fields) {
    fields("active", active);
    fields("color", color);
    fields("intensity", intensity);
    fields("smoothness", smoothness);
}

void ColorAdjustments::Describe(Fields& fields) {
    fields("active", active);
    fields("postExposure", postExposure);
    fields("contrast", contrast);
    fields("saturation", saturation);
    fields("colorFilter", colorFilter);
}

void LensDistortion::Describe(Fields& fields) {
    fields("active", active);
    fields("intensity", intensity);
}

}  // namespace Engine
