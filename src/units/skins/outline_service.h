#pragma once

#include <map>

#include "engine/core/owner.h"
#include "units/core/unit_id.h"
#include "units/skins/skin_type.h"

namespace Game {

class IUnitHealthService;
class SkinView;

/// The outlines of the skins that units wear. A unit loses its own when it dies or leaves.
class OutlineService final : public Engine::Owner {
public:
    explicit OutlineService(IUnitHealthService& healthService);

    /// Ignores a view that has no outline.
    void Register(UnitId unitId, SkinType skinType, SkinView& view);
    void Enable(UnitId unitId, SkinType skinType) { SetActive(unitId, skinType, true); }
    void Disable(UnitId unitId, SkinType skinType) { SetActive(unitId, skinType, false); }
    void UnRegister(UnitId unitId);

private:
    void SetActive(UnitId unitId, SkinType skinType, bool isActive);
    void DisableAll(UnitId unitId);

    std::map<std::pair<UnitId, SkinType>, Engine::Handle<SkinView>> _views;
};

}  // namespace Game
