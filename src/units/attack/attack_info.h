#pragma once

#include "engine/core/fields.h"

namespace Game {

/// The flat cone in front of a hunter in which it reaches victims.
struct AttackInfo {
    void Describe(Engine::Fields& fields) {
        fields("attackRange", AttackRange);
        fields("attackAngle", AttackAngle);
    }

    float AttackRange = 0.0f;  ///< Metres.
    float AttackAngle = 0.0f;  ///< The cone's full opening.
};

}  // namespace Game
