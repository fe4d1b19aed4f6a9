/*
 * Maps the settings of a particle system to named fields, then rejects values that the particle
 * code could not work with.
 */
#include "engine/render/particle_settings.h"

namespace Engine {

// Borrows the reading of a `Vec2`: x becomes the least value and y the greatest, so [0.5, 2] lets
// `Draw` pick between 0.5 and 2.
void ParticleSettings::Spread::ReadJson(const Json& json, const ReadContext& context) {
    Vec2 ends;
    FromJson(json, ends, context);
    *this = {ends.x, ends.y};
}

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("playOnEnable", playOnEnable);
    fields("unscaledTime", unscaledTime);
    fields("burst", burst);
    fields("rate", rate);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);
    fields("worldSpace", worldSpace);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("colors", colors);
    fields("endColor", endColor);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("picture", picture);
    fields("facing", facing);
    fields("stretch", stretch);
    fields("additive", additive);

    const auto require = [](bool holds, const char* field, const char* problem) {
        if (!holds) {
            throw DataError(problem).Within(field);
        }
    };
    // The checks come after all the fields, so they judge the final values, defaults included.
    // Sending wraps its time by the duration, and drawing picks from these lists by index: an
    // empty one would have no element to give.
    require(duration > 0.0f, "duration", "must be above 0");
    require(!colors.empty(), "colors", "must not be empty");
    require(!sizeOverLife.empty(), "sizeOverLife", "must not be empty");
    require(!alphaOverLife.empty(), "alphaOverLife", "must not be empty");
}

}  // namespace Engine
