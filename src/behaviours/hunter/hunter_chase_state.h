/*
 * Keeps one hunter on the trail of one victim. The chase rests on a remembered id and a flag that
 * says whether to follow it, and UpdateTarget alone changes them. Enter and Update both refresh
 * this pair, while the search for a place to run to only reads it.
 */
#pragma once

#include <optional>
#include <vector>

#include "behaviours/runtime/unit_state.h"
#include "engine/core/math.h"

namespace Game {

class INavigationService;
class IPlayerService;
class IPostProcessorService;
class IUnitAnimationService;
class IUnitFieldOfViewService;
class IUnitHealthService;
class IUnitInvisibleService;
class IUnitNavigationService;
class IUnitReactionService;

// Adds no tunables; its class is what ties a graph's state to AIHunterRunToVictimState.
struct AIHunterRunToVictimStateInfo final : HunterStateInfo {};

/// Runs after the victim that it saw last, also out of sight. It gives the player a chance by
/// slowing down, and warns them through the screen's vignette.
class AIHunterRunToVictimState final : public HunterState<AIHunterRunToVictimStateInfo> {
public:
    AIHunterRunToVictimState(
        UnitId unitId, const AIHunterRunToVictimStateInfo& info, IHunterService& unitService,
        IVictimService& victimService, IPlayerService& playerService,
        IUnitAnimationService& animationService, IUnitNavigationService& navigationService,
        IUnitReactionService& reactionService, IUnitFieldOfViewService& fieldOfViewService,
        IUnitHealthService& healthService, IPostProcessorService& processorService,
        INavigationService& searchService, IUnitInvisibleService& invisibleService)
        : UnitStateOf(unitId, info, unitService),
          _victimService(victimService),
          _playerService(playerService),
          _animationService(animationService),
          _navigationService(navigationService),
          _reactionService(reactionService),
          _fieldOfViewService(fieldOfViewService),
          _healthService(healthService),
          _processorService(processorService),
          _searchService(searchService),
          _invisibleService(invisibleService) {}

    // Picks a target if one is seen, but gives no move order; that waits for Update.
    void Enter(IState* from) override;
    void Update(float deltaTime) override;
    // Leaves the target and its flag as they are, so a later Enter can take up the same victim if
    // it still lives.
    void Exit(IState* to) override;

private:
    // Leaves out victims that are dead or invisible. The list is built anew on each call and may
    // be empty.
    std::vector<UnitId> GetAvailableUnits() const;
    // Switches to the closest victim seen; with none in sight, a living target stays.
    void UpdateTarget();
    // Compares the flag before and after its own call of UpdateTarget. Refreshing the target just
    // before it would hide the loss.
    void TryShowQuestion();
    // Empty without a target or when the search fails. The point comes from the search, so it need
    // not be the victim's exact position.
    std::optional<Vec3> TryGetMovePosition() const;

    IVictimService& _victimService;
    IPlayerService& _playerService;
    IUnitAnimationService& _animationService;
    IUnitNavigationService& _navigationService;
    IUnitReactionService& _reactionService;
    IUnitFieldOfViewService& _fieldOfViewService;
    IUnitHealthService& _healthService;
    IPostProcessorService& _processorService;
    // Only finds the point to run to; `_navigationService` moves the unit and tells where the
    // target is.
    INavigationService& _searchService;
    IUnitInvisibleService& _invisibleService;
    UnitId _target;  ///< Outlasts the chase, so that one victim startles it only once.
    // Needed beside `_target`, whose id stays set after the victim has died.
    bool _hasTarget = false;
};

}  // namespace Game
