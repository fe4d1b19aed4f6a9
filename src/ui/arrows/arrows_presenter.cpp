/*
 * Ties repair items to arrow slots by their place in the list and forwards requests to the view's
 * arrows. `SetItems` builds that table, and the item methods go through `ItemArrow`, so an item
 * without a slot is skipped quietly.
 */
#include "ui/arrows/arrows_presenter.h"

#include <algorithm>

#include "gameplay/repair/repair_item_service.h"

namespace Game {

void ArrowsPresenter::SetItems(const std::vector<RepairItemId>& collection) {
    _arrowIndexMap.clear();
    // With five items and three arrows, the count is 3 and the last two items get no slot. A
    // repeated item keeps its first slot, as `emplace` does not overwrite.
    const std::size_t count = std::min(collection.size(), View().RepairItemArrows().size());
    for (std::size_t i = 0; i < count; ++i) {
        _arrowIndexMap.emplace(collection[i], i);
    }
}

Vec2 ArrowsPresenter::GetItemArrowPosition(RepairItemId item) const {
    const ClosestTargetIndicatorView* arrow = ItemArrow(item);
    return arrow ? arrow->Position() : Vec2{};
}

void ArrowsPresenter::SetItemPlaceData(RepairItemId item, const DirectionArrowPlaceData& placeData,
                                       const std::string& distance) const {
    if (ClosestTargetIndicatorView* arrow = ItemArrow(item)) {
        arrow->UpdateView(placeData, distance, _repairItemService.GetItemTask(item));
    }
}

ClosestTargetIndicatorView* ArrowsPresenter::ItemArrow(RepairItemId item) const {
    const auto found = _arrowIndexMap.find(item);
    // The index needs no check, provided the view's list has not shrunk since `SetItems` capped
    // it.
    return found == _arrowIndexMap.end() ? nullptr : View().RepairItemArrows()[found->second].Get();
}

void ArrowsPresenter::HideAll() const {
    if (const ClosestTargetIndicatorView* spare = View().SingleArrow()) {
        spare->GetObject().SetActive(false);
    }
    HideDoorArrow();
    HideHunterArrow();
    // Goes through the view's own list, so arrows without an item are hidden too.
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
