/*
 * Groups the health, attack and movement numbers of a player hunter and lists them by name for
 * content.
 */
#pragma once

#include "foundation/utilities/ranges.h"

namespace Game {

struct PlayerHunterSettings {
    // Zero stands until something writes a value.
    int health = 0;
    float attackSpeed = 0.0f;
    IntRange damage;
    FloatRange speedRange;
    FloatRange accelerationRange;

    void Describe(Engine::Fields& fields) {
        fields("health", health);
        fields("attackSpeed", attackSpeed);
        fields("damage", damage);
        fields("speedRange", speedRange);
        fields("accelerationRange", accelerationRange);
    }
};

}  // namespace Game
