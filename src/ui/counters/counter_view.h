#pragma once

#include <map>
#include <vector>

#include "ui/counters/player_count_item.h"
#include "units/core/unit_id.h"

namespace Engine {
class Animator;
}

namespace Game {

struct VictimCounterViewData {
    UnitId Id;
    Engine::Asset<Engine::Sprite> Icon;
};

/// A row of the victims' portraits, crossed out as they are caught.
class CounterView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Spare portraits are hidden, and victims beyond the number of portraits are left out.
    void LoadItems(const std::vector<VictimCounterViewData>& dataCollection);
    /// Ignores a unit that has no portrait.
    void UpdateValueAnimated(UnitId victimId);
    /// Takes every cross away.
    void Reset();
    void ShowAllItems();
    void Show() { GetObject().SetActive(true); }

private:
    Engine::Handle<Engine::Animator> _animator;
    std::vector<Engine::Handle<PlayerCountItem>> _items;

    std::map<UnitId, Engine::Handle<PlayerCountItem>> _victimItemMap;
};

}  // namespace Game
