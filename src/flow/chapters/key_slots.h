// A level remembers four keys, each of which pays once.
#pragma once

#include <array>

namespace Game {

enum class KeyRewardPlacement { Hunter = 0, Victim = 1, Result = 2 };

namespace KeySlot {
inline constexpr int Victim = 0;
inline constexpr int Hunter = 1;
inline constexpr int Result = 2;  ///< For the additional goal, or else the first key on the ground.
inline constexpr int SecondGround = 3;
inline constexpr int Count = 4;
}  // namespace KeySlot

/// By slot: true once that key has been picked.
using KeyFlags = std::array<bool, KeySlot::Count>;

constexpr int GetKeyIndex(KeyRewardPlacement placement) {
    switch (placement) {
        case KeyRewardPlacement::Hunter:
            return KeySlot::Hunter;
        case KeyRewardPlacement::Victim:
            return KeySlot::Victim;
        default:
            return KeySlot::Result;
    }
}

}  // namespace Game
