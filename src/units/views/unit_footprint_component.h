/*
 * Holds a unit's footprint settings: how far apart the prints fall, which pool they come from and
 * their first color. The pool config is required; the distance starts out as 1.
 */
#pragma once

#include "foundation/pools/game_object_pool_config.h"
#include "units/views/unit_component.h"

namespace Game {

struct UnitFootprintComponent final : UnitComponent {
    void Describe(Engine::Fields& fields) override {
        fields("distanceBetweenFootprints", DistanceBetweenFootprints);
        fields.Required("footprintPoolConfig", FootprintPoolConfig);
        fields("footprintColor", FootprintColor);
    }

    float DistanceBetweenFootprints = 1.0f;
    Engine::Asset<ScriptableGameObjectPoolConfig> FootprintPoolConfig;  ///< Of `Footprint`s.
    Rgba32 FootprintColor;  ///< Until the skin sets its own.
};

}  // namespace Game
