#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "ui/arrows/closest_target_indicator_view.h"
#include "ui/framework/widget_view.h"

namespace Game {

class ArrowsWidgetView final : public WidgetView {
public:
    void Describe(Engine::Fields& fields) override;

    /// Moves the arrows that have just been placed off each other and off the rest of the HUD. The
    /// hunter's has the first choice, and the door's the second.
    void SpreadOut() const;

    /// To the exit for a victim, and to whoever has the key for a hunter.
    ClosestTargetIndicatorView& DoorArrow() const { return *_doorArrow; }
    ClosestHunterTargetIndicatorView& HunterArrow() const { return *_hunterArrow; }
    /// A spare one, which is kept hidden. Null if there is none.
    ClosestTargetIndicatorView* SingleArrow() const { return _singleArrow.Get(); }
    const std::vector<Engine::Handle<ClosestTargetIndicatorView>>& RepairItemArrows() const {
        return _repairItemArrows;
    }

private:
    Engine::Handle<ClosestTargetIndicatorView> _doorArrow;
    Engine::Handle<ClosestTargetIndicatorView> _singleArrow;
    Engine::Handle<ClosestHunterTargetIndicatorView> _hunterArrow;
    std::vector<Engine::Handle<ClosestTargetIndicatorView>> _repairItemArrows;
    std::vector<Engine::Handle<Engine::RectTransform>> _keepClear;
    mutable std::vector<Engine::Rect> _taken;  ///< Room for `SpreadOut`, kept between frames.
};

}  // namespace Game
