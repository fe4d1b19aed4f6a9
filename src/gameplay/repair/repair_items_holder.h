#pragma once

#include <vector>

#include "gameplay/repair/repair_item.h"

namespace Game {

/// The parent of a level's repair items; it draws the player's tasks from them. The exit door
/// belongs elsewhere.
class RepairItemsHolder final : public Engine::Component {
public:
    /// Gives that many items, chosen at random, to the player, and the rest to the AI victims.
    void LoadItems(int itemForPlayerCount);
    /// Leaves the player no tasks.
    void DisableAll();

    /// Every item, the player's or not, in hierarchy order.
    const std::vector<Engine::Handle<RepairItem>>& ItemsToRepair() const { return _itemsToRepair; }
    /// How many tasks were asked for.
    int Count() const { return _count; }

private:
    std::vector<Engine::Handle<RepairItem>> _itemsToRepair;
    int _count = 0;
};

}  // namespace Game
