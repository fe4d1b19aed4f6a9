#pragma once

#include <vector>

#include "engine/core/container.h"
#include "ui/feedback/lock_unlock_item_view.h"

namespace Game {

/// A row of key marks that fills from the front.
class KeysFoundView final : public Engine::Component, public Engine::IInitializable {
public:
    /// Finds the marks under it.
    void Initialize() override {
        const auto items =
            GetComponentsInChildren<LockUnlockItemView>(Engine::Search::IncludeInactive);
        _items.assign(items.begin(), items.end());
    }

    void UpdateView(int unlockedItems) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            _items[i]->SetUnlocked(int(i) < unlockedItems);
        }
    }

private:
    std::vector<Engine::Handle<LockUnlockItemView>> _items;
};

}  // namespace Game
