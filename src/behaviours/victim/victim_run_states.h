/*
 * Gives AI victims one running loop and two ways to choose where it leads. The loop is a template
 * over the info type and obtains each destination through a virtual call, so the derived states do
 * no timing of their own. The fleeing state extends the base's entry step, while the pursuing one
 * supplies nothing but the destination.
 */
#pragma once

#include <optional>

#include "behaviours/runtime/unit_state.h"
#include "units/sight/field_of_view_service.h"

namespace Game {

class INavigationService;
class IPlayerService;
class IUnitAnimationService;
class IUnitFieldOfViewService;
class IUnitFootprintService;
class IUnitNavigationService;
class IUnitReactionService;

struct AIVictimRunStateInfo : VictimStateInfo {
    // An upper limit on the wait, as arrival renews the target sooner. For the fleeing state it
    // also limits a dash: if it runs out midway, the unit's own position becomes the target.
    float UpdateTargetDelay = 0.2f;  ///< Seconds.

    void Describe(Engine::Fields& fields) override {
        fields("updateTargetDelay", UpdateTargetDelay);
    }
};

struct AIVictimRunFromHunterStateInfo final : AIVictimRunStateInfo {
    // Also the length of the fallback dash, which is measured from the hunter and not from the
    // victim.
    float MaxClosestDistance = 3.0f;  ///< Metres to the next escape point.

    void Describe(Engine::Fields& fields) override {
        // Keeps the inherited delay among the described fields; without this call it would be
        // missing for the fleeing state alone.
        AIVictimRunStateInfo::Describe(fields);
        fields("maxClosestDistance", MaxClosestDistance);
    }
};

// Adds no field, but gives the template a distinct type to be instantiated with.
struct AIVictimRunToHunterStateInfo final : AIVictimRunStateInfo {};

/// Runs to a destination that it renews on arrival, and whenever its delay is up.
template <class TInfo>
class AIVictimRunState : public VictimState<TInfo> {
public:
    AIVictimRunState(UnitId unitId, const TInfo& info, IVictimService& unitService,
                     IUnitAnimationService& animationService,
                     IUnitFootprintService& footprintService,
                     IUnitNavigationService& navigationService)
        : VictimState<TInfo>(unitId, info, unitService),
          _navigationService(navigationService),
          _animationService(animationService),
          _footprintService(footprintService) {}

    void Enter(IState* from) override;
    void Update(float deltaTime) override;

protected:
    // Called once per renewal, and the result goes straight to MoveTo. There is no way to report
    // "nowhere to go", so both implementations answer with the unit's own position in that case.
    virtual Vec3 GetRunTarget() const = 0;

    // Protected because the derived states read positions through it as well.
    IUnitNavigationService& _navigationService;

private:
    IUnitAnimationService& _animationService;
    IUnitFootprintService& _footprintService;
    // Counts down by the frame time, so it must not be compared with the game clock.
    float _nextUpdateTargetTime = 0.0f;  ///< Seconds left.
};

// Keeps including files from instantiating these members themselves and leaves them to the
// explicit instantiations in the .cpp.
extern template class AIVictimRunState<AIVictimRunFromHunterStateInfo>;
extern template class AIVictimRunState<AIVictimRunToHunterStateInfo>;

/// Flees the nearest hunter in dashes. Cornered, it tries to get past.
class AIVictimRunFromHunterState final : public AIVictimRunState<AIVictimRunFromHunterStateInfo> {
public:
    AIVictimRunFromHunterState(UnitId unitId, const AIVictimRunFromHunterStateInfo& info,
                               IVictimService& unitService, IUnitAnimationService& animationService,
                               IUnitFootprintService& footprintService,
                               IUnitNavigationService& navigationService,
                               IUnitReactionService& reactionService, IPlayerService& playerService,
                               IHunterService& hunterService, INavigationService& searchService,
                               IUnitFieldOfViewService& fieldOfViewService)
        : AIVictimRunState(unitId, info, unitService, animationService, footprintService,
                           navigationService),
          _reactionService(reactionService),
          _playerService(playerService),
          _hunterService(hunterService),
          _searchService(searchService),
          _fieldOfViewService(fieldOfViewService) {}

    // Must call the base version, or the run animation and the timer reset are lost.
    void Enter(IState* from) override;

private:
    Vec3 GetRunTarget() const override;
    // Searches afresh from the current position on each call, so the hunter being fled can change
    // from one dash to the next.
    std::optional<UnitId> TryGetHunter() const;
    // Empty in two cases: there is no hunter, or the navigation search refuses both goals. The
    // caller then keeps the unit where it is.
    std::optional<Vec3> TryGetEscapePosition() const;

    IUnitReactionService& _reactionService;
    IPlayerService& _playerService;
    IHunterService& _hunterService;
    INavigationService& _searchService;
    IUnitFieldOfViewService& _fieldOfViewService;
    RandomDirectionFilter _directionFilter;
};

/// Runs at the nearest hunter.
class AIVictimRunToHunterState final : public AIVictimRunState<AIVictimRunToHunterStateInfo> {
public:
    AIVictimRunToHunterState(UnitId unitId, const AIVictimRunToHunterStateInfo& info,
                             IVictimService& unitService, IUnitAnimationService& animationService,
                             IUnitFootprintService& footprintService,
                             IUnitNavigationService& navigationService,
                             IHunterService& hunterService)
        : AIVictimRunState(unitId, info, unitService, animationService, footprintService,
                           navigationService),
          _hunterService(hunterService) {}

private:
    Vec3 GetRunTarget() const override;

    IHunterService& _hunterService;
};

}  // namespace Game
