/*
 * Assigns victims to the portraits by index and keeps a map from unit to portrait, which
 * UpdateValueAnimated uses to find the one to cross out. LoadItems must therefore run before any
 * update can have an effect.
 */
#include "ui/counters/counter_view.h"

#include "engine/animation/animator.h"

namespace Game {
namespace {

constexpr Engine::AnimatorId UpdateValueHash = "UpdateValue";

}  // namespace

void CounterView::Describe(Engine::Fields& fields) {
    fields.Required("animator", _animator);
    fields("items", _items);
}

void CounterView::LoadItems(const std::vector<VictimCounterViewData>& dataCollection) {
    _victimItemMap.clear();
    // With five portraits and three victims, the first three are filled and the last two hidden.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _items[i]->GetObject().SetActive(i < dataCollection.size());
        if (i < dataCollection.size()) {
            _victimItemMap[dataCollection[i].Id] = _items[i];
            _items[i]->SetIcon(dataCollection[i].Icon);
        }
    }
}

void CounterView::UpdateValueAnimated(UnitId victimId) {
    if (const auto found = _victimItemMap.find(victimId); found != _victimItemMap.end()) {
        _animator->Play(UpdateValueHash);
        found->second->Disable();
    }
}

void CounterView::Reset() {
    for (const auto& item : _items) {
        item->Reset();
    }
}

// Also brings back the spare portraits that LoadItems has hidden.
void CounterView::ShowAllItems() {
    for (const auto& item : _items) {
        item->GetObject().SetActive(true);
    }
}

}  // namespace Game
