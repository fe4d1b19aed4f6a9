// The questions that a victim's graph can ask. Each class says when its answer is yes.
#pragma once

#include "behaviours/runtime/decision.h"
#include "units/input/input_listeners.h"
#include "units/sight/field_of_view_service.h"

namespace Game {

class IInputService;
class InputHandler;
class IRepairItemService;
class IUnitFieldOfViewService;
class IUnitFreezeService;
class IUnitHealthService;
class IUnitNavigationService;
class IUnitRepairService;
class IUnitRotationService;

struct AIVictimDistanceToHunterLessOfEqualDecisionConfig final : VictimDecisionConfig {
    float Distance = 0.0f;  ///< Metres.

    void Describe(Engine::Fields& fields) override {
        VictimDecisionConfig::Describe(fields);
        fields("distance", Distance);
    }
};

/// A hunter is that near, whatever lies between.
class AIVictimDistanceToHunterLessOrEqualDecision final
    : public VictimDecision<AIVictimDistanceToHunterLessOfEqualDecisionConfig> {
public:
    AIVictimDistanceToHunterLessOrEqualDecision(
        UnitId unitId, const AIVictimDistanceToHunterLessOfEqualDecisionConfig& config,
        IVictimService& unitService, IHunterService& hunterService,
        IUnitNavigationService& navigationService)
        : UnitDecision(unitId, config, unitService),
          _hunterService(hunterService),
          _navigationService(navigationService) {}

private:
    bool GetResult(float deltaTime) override;

    IHunterService& _hunterService;
    IUnitNavigationService& _navigationService;
};

struct AIVictimHunterInViewZoneDecisionConfig final : VictimDecisionConfig {};

/// The nearest hunter is within its view angle, however far and whatever lies between.
class AIVictimHunterInViewZoneDecision final
    : public VictimDecision<AIVictimHunterInViewZoneDecisionConfig> {
public:
    AIVictimHunterInViewZoneDecision(UnitId unitId,
                                     const AIVictimHunterInViewZoneDecisionConfig& config,
                                     IVictimService& unitService, IHunterService& hunterService,
                                     IUnitNavigationService& navigationService,
                                     IUnitFieldOfViewService& fieldOfViewService)
        : UnitDecision(unitId, config, unitService),
          _hunterService(hunterService),
          _navigationService(navigationService),
          _fieldOfViewService(fieldOfViewService) {}

private:
    bool GetResult(float deltaTime) override;

    IHunterService& _hunterService;
    IUnitNavigationService& _navigationService;
    IUnitFieldOfViewService& _fieldOfViewService;
};

struct AIVictimHasRepairItemDecisionConfig final : VictimDecisionConfig {};

/// It has an item booked. Asking books one, if one is free.
class AIVictimHasRepairItemDecision final
    : public VictimDecision<AIVictimHasRepairItemDecisionConfig> {
public:
    AIVictimHasRepairItemDecision(UnitId unitId, const AIVictimHasRepairItemDecisionConfig& config,
                                  IVictimService& unitService, IUnitRepairService& repairService)
        : UnitDecision(unitId, config, unitService), _repairService(repairService) {}

private:
    bool GetResult(float deltaTime) override;

    IUnitRepairService& _repairService;
};

struct AIVictimDistanceToRepairItemLessOfEqualDecisionConfig final : VictimDecisionConfig {
    float Distance = 0.0f;  ///< Metres.

    void Describe(Engine::Fields& fields) override {
        VictimDecisionConfig::Describe(fields);
        fields("distance", Distance);
    }
};

/// The centre of its item is that near to its feet. Asking books one, if one is free.
class AIVictimDistanceToRepairItemLessOfEqualDecision final
    : public VictimDecision<AIVictimDistanceToRepairItemLessOfEqualDecisionConfig> {
public:
    AIVictimDistanceToRepairItemLessOfEqualDecision(
        UnitId unitId, const AIVictimDistanceToRepairItemLessOfEqualDecisionConfig& config,
        IVictimService& unitService, IUnitRepairService& repairService,
        IRepairItemService& repairItemService, IUnitNavigationService& navigationService)
        : UnitDecision(unitId, config, unitService),
          _repairService(repairService),
          _repairItemService(repairItemService),
          _navigationService(navigationService) {}

private:
    bool GetResult(float deltaTime) override;

    IUnitRepairService& _repairService;
    IRepairItemService& _repairItemService;
    IUnitNavigationService& _navigationService;
};

struct AIVictimIsArrivedDecisionConfig final : VictimDecisionConfig {};

class AIVictimIsArrivedDecision final : public VictimDecision<AIVictimIsArrivedDecisionConfig> {
public:
    AIVictimIsArrivedDecision(UnitId unitId, const AIVictimIsArrivedDecisionConfig& config,
                              IVictimService& unitService,
                              IUnitNavigationService& navigationService)
        : UnitDecision(unitId, config, unitService), _navigationService(navigationService) {}

private:
    bool GetResult(float deltaTime) override;

    IUnitNavigationService& _navigationService;
};

struct VictimIsAliveDecisionConfig final : VictimDecisionConfig {};

class VictimIsAliveDecision final : public VictimDecision<VictimIsAliveDecisionConfig> {
public:
    VictimIsAliveDecision(UnitId unitId, const VictimIsAliveDecisionConfig& config,
                          IVictimService& unitService, IUnitHealthService& healthService)
        : UnitDecision(unitId, config, unitService), _healthService(healthService) {}

private:
    bool GetResult(float deltaTime) override;

    IUnitHealthService& _healthService;
};

struct VictimIsFrozenDecisionConfig final : VictimDecisionConfig {};

class VictimIsFrozenDecision final : public VictimDecision<VictimIsFrozenDecisionConfig> {
public:
    VictimIsFrozenDecision(UnitId unitId, const VictimIsFrozenDecisionConfig& config,
                           IVictimService& unitService, IUnitFreezeService& freezeService)
        : UnitDecision(unitId, config, unitService), _freezeService(freezeService) {}

private:
    bool GetResult(float deltaTime) override;

    IUnitFreezeService& _freezeService;
};

struct AIVictimCanLookAroundDecisionConfig final : VictimDecisionConfig {};

/// It faces a dead end.
class AIVictimCanLookAroundDecision final
    : public VictimDecision<AIVictimCanLookAroundDecisionConfig> {
public:
    AIVictimCanLookAroundDecision(UnitId unitId, const AIVictimCanLookAroundDecisionConfig& config,
                                  IVictimService& unitService,
                                  IUnitFieldOfViewService& fieldOfViewService,
                                  IUnitRotationService& rotationService)
        : UnitDecision(unitId, config, unitService),
          _fieldOfViewService(fieldOfViewService),
          _rotationService(rotationService) {}

private:
    bool GetResult(float deltaTime) override;

    IUnitFieldOfViewService& _fieldOfViewService;
    IUnitRotationService& _rotationService;
    RandomDirectionFilter _directionFilter;
};

struct AIVictimTimeIsPassedDecisionConfig final : VictimDecisionConfig {
    float Time = 0.0f;  ///< Seconds.

    void Describe(Engine::Fields& fields) override {
        VictimDecisionConfig::Describe(fields);
        fields("time", Time);
    }
};

/// Its time has passed since its transition was first tried.
class AIVictimTimeIsPassedDecision final
    : public VictimDecision<AIVictimTimeIsPassedDecisionConfig> {
public:
    using UnitDecision::UnitDecision;

    void Enter() override;

private:
    bool GetResult(float deltaTime) override;

    float _endTime = 0.0f;
};

struct VictimInputIsDownDecisionConfig final : VictimDecisionConfig {};

/// The stick is held.
class VictimInputIsDownDecision final : public VictimDecision<VictimInputIsDownDecisionConfig> {
public:
    VictimInputIsDownDecision(UnitId unitId, const VictimInputIsDownDecisionConfig& config,
                              IVictimService& unitService, InputHandler& inputHandler)
        : UnitDecision(unitId, config, unitService), _inputHandler(inputHandler) {}

private:
    bool GetResult(float deltaTime) override;

    InputHandler& _inputHandler;
};

struct VictimInputIsStoppedDecisionConfig final : VictimDecisionConfig {};

/// The stick has been let go.
class VictimInputIsStoppedDecision final
    : public VictimDecision<VictimInputIsStoppedDecisionConfig>,
      public IMoveListener {
public:
    VictimInputIsStoppedDecision(UnitId unitId, const VictimInputIsStoppedDecisionConfig& config,
                                 IVictimService& unitService, IInputService& inputService)
        : UnitDecision(unitId, config, unitService), _inputService(inputService) {}

    void Enter() override;
    void Exit() override;
    void OnMove(Vec2 input) override { _isStopped = input.Normalized() == Vec2::Zero; }

private:
    bool GetResult(float deltaTime) override;

    IInputService& _inputService;
    bool _isStopped = false;
};

}  // namespace Game
