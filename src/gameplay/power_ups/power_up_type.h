#pragma once

namespace Game {

/// The kinds of booster. Saves hold their numbers.
enum class PowerUpType {
    Speed = 0,
    AstralStep = 1,
    XRay = 2,
    Invisibility = 3,
    Freezing = 4,
    RangeAttack = 5,
};

}  // namespace Game
