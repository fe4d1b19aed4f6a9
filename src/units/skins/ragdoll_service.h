#pragma once

#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "units/core/unit_id.h"
#include "units/skins/skin_type.h"

namespace Engine {
class Transform;
}

namespace Game {

class ILogService;
class RagdollView;

/// Lets one skin fall, and puts it back together as it was when the presenter was made.
class RagdollPresenter {
public:
    RagdollPresenter(RagdollView& view, ILogService& logService);

    void Enable();
    void Disable();
    /// Only warns unless it is enabled.
    void Push(Vec3 force);

private:
    struct SavedPose {
        Engine::Handle<Engine::Transform> part;
        Vec3 localPosition;
        Quat localRotation;
    };

    Engine::Handle<RagdollView> _view;
    ILogService& _logService;
    std::vector<SavedPose> _poses;
    bool _isEnabled = false;
};

/// The ragdolls of the skins that units wear.
class RagdollService {
public:
    explicit RagdollService(ILogService& logService) : _logService(logService) {}

    void Register(UnitId unitId, SkinType skinType, RagdollView& view);
    /// Null if that skin cannot fall.
    RagdollPresenter* TryGetPresenter(UnitId unitId, SkinType skinType);
    /// Puts the unit's ragdolls back together first.
    void UnRegister(UnitId unitId);

private:
    ILogService& _logService;
    std::map<UnitId, std::map<SkinType, RagdollPresenter>> _ragdollUnitMap;
};

}  // namespace Game
