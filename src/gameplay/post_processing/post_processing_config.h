#pragma once

#include "engine/render/volume.h"
#include "engine/scene/template.h"
#include "foundation/utilities/ranges.h"

namespace Game {

struct VignetteRangeSettings {
    void Describe(Engine::Fields& fields) {
        fields("color", color);
        fields("intensity", intensity);
    }

    Rgba32 color;
    FloatRange intensity;
};

struct PostProcessingConfig final : Engine::Config {
    void Describe(Engine::Fields& fields) override {
        fields("hunterNearSettings", HunterNearSettings);
        fields("invisibilitySettings", InvisibilitySettings);
        fields("lowHealthSettings", LowHealthSettings);
        fields.Required("deathProfile", DeathProfile);
        fields.Required("gameplayProfile", GameplayProfile);
        fields.Required("volume", Volume);
    }

    VignetteRangeSettings HunterNearSettings;    ///< Grows from min to max as the hunter nears.
    VignetteRangeSettings InvisibilitySettings;  ///< Shown at its max.
    VignetteRangeSettings LowHealthSettings;     ///< Shown at its min; also the colour of a chase.
    Engine::Asset<Engine::VolumeProfile> DeathProfile;
    Engine::Asset<Engine::VolumeProfile> GameplayProfile;
    Engine::TemplateOf<Engine::Volume> Volume;
};

struct PostProcessingUpdateConfig final : Engine::Config {
    void Describe(Engine::Fields& fields) override {
        fields("activationDistanceToPlayer", ActivationDistanceToPlayer);
    }

    /// Metres: the hunter's vignette begins at max and is full at min.
    FloatRange ActivationDistanceToPlayer;
};

}  // namespace Game
