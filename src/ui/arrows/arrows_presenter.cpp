#include "ui/arrows/arrows_presenter.h"

#include <algorithm>

namespace Game {

void ArrowsPresenter::SetItems(const std::vector<RepairItemId>& collection) {
    _arrowIndexMap.clear();
    const std::size_t count = std::min(collection.size(), View().RepairItemArrows().size());
    for (std::size_t i = 0; i < count; ++i) {
        _arrowIndexMap.emplace(collection[i], i);
    }
}

ClosestTargetIndicatorView* ArrowsPresenter::ItemArrow(RepairItemId item) const {
    const auto found = _arrowIndexMap.find(item);
    return found == _arrowIndexMap.end() ? nullptr : View().RepairItemArrows()[found->second].Get();
}

void ArrowsPresenter::HideAll() const {
    HideDoorArrow();
    HideHunterArrow();
    for (const auto& arrow : View().RepairItemArrows()) {
        arrow->GetObject().SetActive(false);
    }
}

void ArrowsPresenter::SetItemArrowActive(RepairItemId item, bool isActive) const {
    if (const ClosestTargetIndicatorView* arrow = ItemArrow(item)) {
        arrow->GetObject().SetActive(isActive);
    }
}

}  // namespace Game
