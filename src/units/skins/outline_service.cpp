/*
 * Switches skin outlines on and off by unit and skin type, and turns a unit's outlines off when
 * the health service reports its death.
 */
#include "units/skins/outline_service.h"

#include "units/health/unit_health_service.h"
#include "units/skins/skin_view.h"

namespace Game {

OutlineService::OutlineService(IUnitHealthService& healthService) {
    healthService.OnUnitDied.Subscribe(this, &OutlineService::DisableAll);
}

void OutlineService::Register(UnitId unitId, SkinType skinType, SkinView& view) {
    // The first view for a unit and skin stays; a later one is ignored and its outline left alone.
    if (view.UseOutline() && _views.try_emplace({unitId, skinType}, view).second) {
        view.SetOutlineActive(false);
    }
}

void OutlineService::UnRegister(UnitId unitId) {
    // Goes first, because it finds the views through the entries erased next.
    DisableAll(unitId);
    std::erase_if(_views, [unitId](const auto& entry) { return entry.first.first == unitId; });
}

void OutlineService::SetActive(UnitId unitId, SkinType skinType, bool isActive) {
    if (const auto found = _views.find({unitId, skinType}); found != _views.end()) {
        found->second->SetOutlineActive(isActive);
    }
}

void OutlineService::DisableAll(UnitId unitId) {
    for (const SkinType skinType : Engine::EnumValues<SkinType>()) {
        Disable(unitId, skinType);
    }
}

}  // namespace Game
