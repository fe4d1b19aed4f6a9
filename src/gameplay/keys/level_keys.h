#pragma once

#include <array>
#include <string>

#include "engine/scene/scene_object.h"
#include "gameplay/consumables/consumable_update_data.h"

namespace Game {

class ChaptersLevelsDataHolder;
class ConsumablesEventsChannel;
class LevelsManager;

/// Which of a level's keys on the ground have been picked up.
struct PickedKeys {
    static constexpr int Capacity = 2;

    std::array<bool, Capacity> values{};

    void Describe(Engine::Fields& fields) { fields("values", values); }
};

/// Marks the parent of a level's keys on the ground.
class KeysHolder final : public Engine::Component {};

/// Remembers the keys picked up from the ground, so that each lies there only until it is found.
class LevelKeys final : public Engine::Owner, public Engine::IInitializable {
public:
    LevelKeys(ConsumablesEventsChannel& channel, LevelsManager& levelsManager,
              ChaptersLevelsDataHolder& chapters)
        : _channel(channel), _levelsManager(levelsManager), _chapters(chapters) {}

    void Initialize() override;

    /// Of the current level.
    std::string SaveDataKey() const;
    /// Numbers the pick-ups under `container`, and hides those that were found before. A level can
    /// remember two; any more stay hidden.
    void UpdateLevelKeys(Engine::Transform& container);
    /// Does nothing for a key that did not lie on the ground.
    void PickKey(const ConsumableUpdateData& data);

private:
    PickedKeys Load() const;

    ConsumablesEventsChannel& _channel;
    LevelsManager& _levelsManager;
    ChaptersLevelsDataHolder& _chapters;
};

}  // namespace Game
