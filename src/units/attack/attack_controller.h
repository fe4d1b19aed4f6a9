#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "units/attack/search_target_controller.h"

namespace Game {

struct HitResponse {
    UnitId TargetId;
    Vec3 Direction;  ///< From the hunter to the victim; of length 1, or zero.
};

/// One swing. It hits whoever was in reach when it began or is in reach when the blow lands.
/// Destroying it cancels the swing, and its callback may do so.
class AttackController final : public Engine::Owner {
public:
    using Callback = std::function<void(UnitId attackerId, const std::vector<HitResponse>& hits)>;

    AttackController(IHunterPresenter& hunter, std::vector<UnitId> targets,
                     IUnitNavigationService& navigationService,
                     const SearchTargetController& targetController, Callback callback);

    /// `delayToHit` is in milliseconds of game time.
    Engine::Task Execute(int delayToHit);
    /// Forgets a victim that is leaving the level.
    void DropTarget(UnitId targetId) { std::erase(_targets, targetId); }

private:
    Engine::Handle<IHunterPresenter> _hunter;
    std::vector<UnitId> _targets;
    IUnitNavigationService& _navigationService;
    const SearchTargetController& _targetController;
    Callback _callback;
};

}  // namespace Game
