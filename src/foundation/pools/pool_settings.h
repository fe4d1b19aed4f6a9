#pragma once

namespace Game {

struct PoolSettings {
    int InitialCapacity = 10;   ///< Elements made up front.
    int MaxCapacity = 100;      ///< Most free elements kept. Any number may be handed out.
    int SizeIncrementStep = 1;  ///< Elements made at a time when none is free.
    bool DetectInitialCapacityShortage = true;  ///< Warn, once, on running dry.

    /// Throws for a size that no pool can work with.
    void CheckSettings() const;
};

}  // namespace Game
