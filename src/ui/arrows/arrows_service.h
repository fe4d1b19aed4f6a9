#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "gameplay/repair/repair_item_id.h"
#include "ui/framework/widget_service.h"
#include "units/core/unit_id.h"

namespace Engine {
struct Sprite;
}

namespace Game {

class ArrowsWidgetView;

struct ArrowsData final : IWidgetData {};

/// The HUD's pointers. A victim is shown the open tasks, the door once it can be opened, and the
/// hunter while it is out of sight; a hunter is shown the victim who carries the key.
class IArrowsService : public IWidgetService<ArrowsWidgetView, ArrowsData> {
public:
    /// Starts placing the arrows in every frame.
    virtual void Enable() = 0;
    virtual void SetDoor(RepairItemId doorId) = 0;
    virtual void SetItems(const std::vector<RepairItemId>& collection) = 0;
    /// `UnitId::None` for a match without an AI hunter.
    virtual void SetHunter(UnitId hunterId, Engine::Asset<Engine::Sprite> icon) = 0;
    /// `UnitId::None` hides that arrow.
    virtual void SetVictimWithKey(UnitId value) = 0;
    /// Does nothing for a hunter, or without a door.
    virtual void TryShowDoorArrow() = 0;
    /// Shows the arrows of the open tasks, and no others.
    virtual void ShowArrows() = 0;
    virtual void HideArrows() = 0;
    /// Stops placing the arrows and hides them.
    virtual void Disable() = 0;
};

}  // namespace Game
