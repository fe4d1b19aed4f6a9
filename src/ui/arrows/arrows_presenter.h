#pragma once

#include <map>
#include <vector>

#include "ui/arrows/arrows_service.h"
#include "ui/arrows/arrows_widget_view.h"

namespace Game {

/// Knows which of a view's arrows stands for which target.
class ArrowsPresenter final : public WidgetPresenter<ArrowsWidgetView, ArrowsData> {
public:
    using WidgetPresenter::WidgetPresenter;

    /// The pooled view may still show the arrows of the last match.
    void Initialize() override { HideAll(); }

    /// Items beyond the number of arrows get none.
    void SetItems(const std::vector<RepairItemId>& collection);
    /// Null for an item without one.
    ClosestTargetIndicatorView* ItemArrow(RepairItemId item) const;
    ClosestTargetIndicatorView& DoorArrow() const { return View().DoorArrow(); }
    ClosestHunterTargetIndicatorView& HunterArrow() const { return View().HunterArrow(); }

    void ShowItemArrow(RepairItemId item) const { SetItemArrowActive(item, true); }
    void HideItemArrow(RepairItemId item) const { SetItemArrowActive(item, false); }
    void ShowDoorArrow() const { DoorArrow().GetObject().SetActive(true); }
    void HideDoorArrow() const { DoorArrow().GetObject().SetActive(false); }
    bool DoorArrowIsVisible() const { return DoorArrow().GetObject().IsActiveInHierarchy(); }
    void HideHunterArrow() const { HunterArrow().GetObject().SetActive(false); }
    void HideAll() const;

private:
    void SetItemArrowActive(RepairItemId item, bool isActive) const;

    std::map<RepairItemId, std::size_t> _arrowIndexMap;
};

}  // namespace Game
