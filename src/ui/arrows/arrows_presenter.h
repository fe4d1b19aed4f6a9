/*
 * Gives the arrows service one interface to a pooled view: it shows, hides and places the item,
 * door and hunter arrows and reports where they were last placed. Its own changing state is the
 * table from item to arrow slot; visibility and positions live in the view, which is why showing
 * and placing are const. A frame places the arrows first and calls `SpreadOut` last.
 */
#pragma once

#include <map>
#include <vector>

#include "ui/arrows/arrows_service.h"
#include "ui/arrows/arrows_widget_view.h"

namespace Game {

class IRepairItemService;

/// Knows which of a view's arrows stands for which target.
class ArrowsPresenter final : public WidgetPresenter<ArrowsWidgetView, ArrowsData> {
public:
    // The service is held by reference and must outlive the presenter.
    ArrowsPresenter(ArrowsWidgetView& view, const IRepairItemService& repairItemService)
        : WidgetPresenter(view), _repairItemService(repairItemService) {}

    /// The pooled view may still show the arrows of the last match.
    void Initialize() override { HideAll(); }
    void HideAll() const;
    void SpreadOut() const { View().SpreadOut(); }

    /// Items beyond the number of arrows get none, and what is asked for them does nothing.
    void SetItems(const std::vector<RepairItemId>& collection);
    void ShowItemArrow(RepairItemId item) const { SetItemArrowActive(item, true); }
    void HideItemArrow(RepairItemId item) const { SetItemArrowActive(item, false); }
    Vec2 GetItemArrowPosition(RepairItemId item) const;
    void SetItemPlaceData(RepairItemId item, const DirectionArrowPlaceData& placeData,
                          const std::string& distance) const;

    void ShowDoorArrow() const { View().DoorArrow().GetObject().SetActive(true); }
    void HideDoorArrow() const { View().DoorArrow().GetObject().SetActive(false); }
    // Also false while a parent is inactive. `ArrowsService` takes it as the sign to go on placing
    // the arrow.
    bool DoorArrowIsVisible() const { return View().DoorArrow().GetObject().IsActiveInHierarchy(); }
    // The pixel before the arrow made way, so that one frame's shift does not leak into the next
    // placement.
    Vec2 GetDoorArrowPosition() const { return View().DoorArrow().Position(); }
    void SetDoorPlaceData(const DirectionArrowPlaceData& placeData, const std::string& distance,
                          const std::string& task) const {
        View().DoorArrow().UpdateView(placeData, distance, task);
    }

    void ShowHunterArrow() const { View().HunterArrow().GetObject().SetActive(true); }
    void HideHunterArrow() const { View().HunterArrow().GetObject().SetActive(false); }
    Vec2 GetHunterArrowPosition() const { return View().HunterArrow().Position(); }
    Engine::LayerMask GetHunterMask() const { return View().HunterArrow().RaycastMask(); }
    void SetHunterIcon(const Engine::Asset<Engine::Sprite>& icon) const {
        View().HunterArrow().SetIcon(icon);
    }
    void SetHunterPlaceData(const DirectionArrowPlaceData& placeData,
                            const std::string& distance) const {
        // No task text: the hunter's view ignores the description.
        View().HunterArrow().UpdateView(placeData, distance, {});
    }

private:
    /// Null for an item without one.
    ClosestTargetIndicatorView* ItemArrow(RepairItemId item) const;
    void SetItemArrowActive(RepairItemId item, bool isActive) const;

    const IRepairItemService& _repairItemService;
    // The values index `RepairItemArrows()` and stay below its size at the time of `SetItems`.
    std::map<RepairItemId, std::size_t> _arrowIndexMap;
};

}  // namespace Game
