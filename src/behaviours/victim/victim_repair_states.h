// The work of an AI victim. Both states give up their booking when they are left.
#pragma once

#include "behaviours/runtime/unit_state.h"
#include "gameplay/repair/repair_item_id.h"

namespace Game {

class IRepairItemService;
class IUnitAnimationService;
class IUnitFootprintService;
class IUnitNavigationService;
class IUnitRepairService;
class IUnitRotationService;

struct AIVictimMoveToRepairItemStateInfo final : VictimStateInfo {};

/// Runs to the item booked for it, and stands while there is none.
class AIVictimMoveToRepairItemState final : public VictimState<AIVictimMoveToRepairItemStateInfo> {
public:
    AIVictimMoveToRepairItemState(UnitId unitId, const AIVictimMoveToRepairItemStateInfo& info,
                                  IVictimService& unitService,
                                  IUnitAnimationService& animationService,
                                  IUnitNavigationService& navigationService,
                                  IUnitRepairService& repairService,
                                  IUnitFootprintService& footprintService,
                                  IRepairItemService& repairItemService)
        : UnitStateOf(unitId, info, unitService),
          _animationService(animationService),
          _navigationService(navigationService),
          _repairService(repairService),
          _footprintService(footprintService),
          _repairItemService(repairItemService) {}

    static constexpr float DELAY_TO_UPDATE_DISTANCE = 0.25f;  ///< Seconds.

    void Enter(IState* from) override;
    void Update(float deltaTime) override;
    void Exit(IState* to) override;

private:
    IUnitAnimationService& _animationService;
    IUnitNavigationService& _navigationService;
    IUnitRepairService& _repairService;
    IUnitFootprintService& _footprintService;
    IRepairItemService& _repairItemService;
    float _timeToNextUpdate = 0.0f;  ///< A game time.
};

struct AIVictimRepairItemStateInfo final : VictimStateInfo {
    float RotateToItemDuration = 0.5f;  ///< Seconds.
    float RepairDelay = 2.0f;           ///< Seconds of work after the turn.

    void Describe(Engine::Fields& fields) override {
        fields("rotateToItemDuration", RotateToItemDuration);
        fields("repairDelay", RepairDelay);
    }
};

/// Turns to its item and works on it. Once that is repaired the graph must move on, or the next
/// item is repaired at once, from afar.
class AIVictimRepairItemState final : public VictimState<AIVictimRepairItemStateInfo> {
public:
    AIVictimRepairItemState(UnitId unitId, const AIVictimRepairItemStateInfo& info,
                            IVictimService& unitService, IRepairItemService& repairItemService,
                            IUnitAnimationService& animationService,
                            IUnitNavigationService& navigationService,
                            IUnitRotationService& rotationService,
                            IUnitRepairService& repairService)
        : UnitStateOf(unitId, info, unitService),
          _repairItemService(repairItemService),
          _animationService(animationService),
          _navigationService(navigationService),
          _rotationService(rotationService),
          _repairService(repairService) {}

    void Enter(IState* from) override;
    void Update(float deltaTime) override;
    void Exit(IState* to) override;

private:
    Quat GetTargetRotation(RepairItemId item) const;
    void RotateToItemProcessing(Quat target);
    void TryPlayRepairAnimation();

    IRepairItemService& _repairItemService;
    IUnitAnimationService& _animationService;
    IUnitNavigationService& _navigationService;
    IUnitRotationService& _rotationService;
    IUnitRepairService& _repairService;
    bool _repairAnimationIsPlaying = false;
    Quat _beginRotation;
    float _endRotateTime = 0.0f;
    float _endRepairTime = 0.0f;
};

}  // namespace Game
