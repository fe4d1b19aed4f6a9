#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "units/core/unit_id.h"

namespace Engine {
class AudioMixerGroup;
}

namespace Game {

struct RepairProgressInfo {
    float Progress = 0.0f;      ///< From 0 to 1, or a little more on the last tick.
    bool IsProcessing = false;  ///< False while the repair runs back.
};

/// The scene's side of a repair: it measures the time and shows the result. Implementations are
/// `Owner`s, so that they can be held weakly.
class IRepairItemView {
public:
    virtual ~IRepairItemView() = default;

    /// It is one of the player's open tasks. The others are left to the AI victims.
    virtual bool AvailableForPlayer() const = 0;
    /// Where victims walk to, and where the key appears.
    virtual Vec3 Position() const = 0;
    virtual const std::string& Task() const = 0;
    /// Where its marker hangs. Looking there repairs it.
    virtual Vec3 UiPoint() const = 0;

    /// Counts off the start delay; after that, true as soon as the player looks at an item.
    virtual bool TryStartRepair(float deltaTime) = 0;
    /// Advances while the player looks, and runs back otherwise.
    virtual void RepairProcessing(float deltaTime) = 0;
    virtual void TrySetMasterAudioGroup(Engine::Asset<Engine::AudioMixerGroup> group) = 0;
    /// The next attempt begins from nothing.
    virtual void InterruptRepair() = 0;

    Engine::Signal<RepairProgressInfo> OnProgressChanged;
    Engine::Signal<> OnRepairFinished;
    Engine::Signal<UnitId> OnUnitTriggerEntered;
    Engine::Signal<UnitId> OnUnitTriggerExited;
    Engine::Signal<> OnDestroyed;
};

}  // namespace Game
