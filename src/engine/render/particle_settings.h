#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"

namespace Engine {

/// Where particles start and which way they fly, in their object's space.
enum class EmitterShape {
    Cone,    ///< From a disc of `radius`, up to `angle` away from +y.
    Sphere,  ///< From within `radius`, outward.
    Ring,    ///< From a level circle of `radius`, outward.
    Box,     ///< From within `box`, up to `angle` away from +y.
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< Stretched along their flight: sparks, drops.
    Level,     ///< Lying flat: ripples, shock rings.
};

/// What a particle system sends out. Times are seconds, lengths metres, angles degrees.
struct ParticleSettings {
    /// A value that is drawn for each particle. In content, one number or [min, max].
    struct Spread {
        float min = 0.0f;
        float max = 0.0f;

        void ReadJson(const Json& json, const ReadContext& context);
        float Draw(RandomGenerator& random) const { return random.Range(min, max); }
    };

    void Describe(Fields& fields);

    float duration = 1.0f;
    bool loop = false;
    bool prewarm = false;  ///< Starts as if it had long been running.
    bool playOnEnable = true;
    bool unscaledTime = false;
    int burst = 0;      ///< At the start of each round.
    float rate = 0.0f;  ///< For each second.
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.0f;
    float angle = 25.0f;
    Vec3 box = Vec3::One;
    bool worldSpace = true;  ///< False: particles move along with the object.

    Spread lifetime{1.0f, 1.0f};
    Spread speed{1.0f, 1.0f};
    Spread size{0.1f, 0.1f};
    Spread rotation;
    Spread spin;           ///< For each second.
    float gravity = 0.0f;  ///< Downward acceleration.
    float drag = 0.0f;     ///< Share of the speed lost in a second, roughly.

    std::vector<Color> colors{Color::White};  ///< Each particle takes one of them.
    std::optional<Color> endColor;
    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife{1.0f};
    std::vector<float> alphaOverLife{1.0f, 1.0f, 0.0f};

    Asset<const Texture> picture;  ///< None is a soft dot.
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.05f;  ///< Seconds of flight that a stretched particle covers.
    bool additive = false;
};

}  // namespace Engine
