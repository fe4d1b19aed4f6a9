/*
 * Shuffles the child repair items and enables only as many as the player should get.
 */
#include "gameplay/repair/repair_items_holder.h"

#include <utility>

#include "engine/core/random.h"

namespace Game {

void RepairItemsHolder::LoadItems(int itemForPlayerCount) {
    _count = itemForPlayerCount;
    std::vector<RepairItem*> items = GetComponentsInChildren<RepairItem>();
    // Copied before the shuffle, which would lose the hierarchy order.
    _itemsToRepair.assign(items.begin(), items.end());

    const int total = int(items.size());
    for (int i = 0; i + 1 < total; ++i) {
        std::swap(items[i], items[Engine::Random::Range(i, total)]);
    }
    for (int i = 0; i < total; ++i) {
        // With ten items and a count of three, indexes 0 to 6 are disabled and 7 to 9 enabled.
        if (i < total - _count) {
            items[i]->Disable();
        } else {
            items[i]->Enable();
        }
    }
}

void RepairItemsHolder::DisableAll() {
    for (RepairItem* item : GetComponentsInChildren<RepairItem>()) {
        item->Disable();
    }
}

}  // namespace Game
