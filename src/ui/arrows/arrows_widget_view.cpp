/*
 * Lets the arrows settle one after another, each adding its spot to the rectangles that the later
 * ones must avoid, so the order of the calls is the order of priority.
 */
#include "ui/arrows/arrows_widget_view.h"

namespace Game {

void ArrowsWidgetView::Describe(Engine::Fields& fields) {
    fields.Required("doorArrow", _doorArrow);
    fields.Required("hunterArrow", _hunterArrow);
    fields("singleArrow", _singleArrow);
    fields("repairItemArrows", _repairItemArrows);
    fields("keepClear", _keepClear);
}

void ArrowsWidgetView::SpreadOut() const {
    std::vector<Engine::Rect>& taken = _taken;
    taken.clear();
    for (const auto& element : _keepClear) {
        // Hidden elements take up no room.
        if (element->GetObject().IsActiveInHierarchy()) {
            taken.push_back(element->ScreenRect());
        }
    }
    const auto settle = [&](ClosestTargetIndicatorView& arrow) {
        if (arrow.GetObject().IsActiveInHierarchy()) {
            // The spot returned is where the arrow is heading, so later ones avoid its goal and
            // not its glide.
            taken.push_back(arrow.MakeWay(taken));
        }
    };
    settle(*_hunterArrow);
    settle(*_doorArrow);
    for (const auto& arrow : _repairItemArrows) {
        settle(*arrow);
    }
}

}  // namespace Game
