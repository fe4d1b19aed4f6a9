#pragma once

#include "gameplay/feedback/effect_feedback.h"
#include "units/views/unit_component.h"

namespace Game {

/// What bursts from a victim at each blow.
struct UnitEffectComponent final : UnitComponent {
    void Describe(Engine::Fields& fields) override {
        fields.Required("deathEffect", DeathEffect);
        fields("deathEffectYOffset", DeathEffectYOffset);
    }

    Engine::Handle<EffectFeedback> DeathEffect;
    float DeathEffectYOffset = 0.8f;  ///< Its height above the floor.
};

}  // namespace Game
