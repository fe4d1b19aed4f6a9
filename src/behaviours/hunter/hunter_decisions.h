// The questions that a hunter's graph can ask. Each class says when its answer is yes.
#pragma once

#include <vector>

#include "behaviours/runtime/decision.h"
#include "units/input/input_listeners.h"
#include "units/sight/field_of_view_service.h"

namespace Game {

class IInputService;
class InputHandler;
class IPlayerService;
class IUnitFieldOfViewService;
class IUnitHealthService;
class IUnitInvisibleService;
class IUnitRotationService;

struct AIHunterHasTargetDecisionConfig final : HunterDecisionConfig {
    float DelayToPlayerTrigger = 6.0f;  ///< Seconds.
    bool IgnorePlayerOnceTime = false;  ///< Only the first entry overlooks the player.

    void Describe(Engine::Fields& fields) override {
        HunterDecisionConfig::Describe(fields);
        fields("delayToPlayerTrigger", DelayToPlayerTrigger);
        fields("ignorePlayerOnceTime", IgnorePlayerOnceTime);
    }
};

/// It sees a living victim. For a while after each entry it overlooks the player.
class AIHunterHasTargetDecision final : public HunterDecision<AIHunterHasTargetDecisionConfig> {
public:
    AIHunterHasTargetDecision(UnitId unitId, const AIHunterHasTargetDecisionConfig& config,
                              IHunterService& unitService, IVictimService& victimService,
                              IUnitFieldOfViewService& fieldOfViewService,
                              IUnitHealthService& healthService,
                              IUnitInvisibleService& invisibleService,
                              IPlayerService& playerService)
        : UnitDecision(unitId, config, unitService),
          _victimService(victimService),
          _fieldOfViewService(fieldOfViewService),
          _healthService(healthService),
          _invisibleService(invisibleService),
          _playerService(playerService) {}

    void Enter() override;

private:
    bool GetResult(float deltaTime) override;
    bool CanIgnorePlayer() const;
    std::vector<UnitId> GetAvailableUnits() const;

    IVictimService& _victimService;
    IUnitFieldOfViewService& _fieldOfViewService;
    IUnitHealthService& _healthService;
    IUnitInvisibleService& _invisibleService;
    IPlayerService& _playerService;
    float _endIgnorePlayerTime = 0.0f;
    bool _ignorePlayerTimeWasSet = false;
};

struct AIHunterCanLookAroundDecisionConfig final : HunterDecisionConfig {};

/// It faces a dead end.
class AIHunterCanLookAroundDecision final
    : public HunterDecision<AIHunterCanLookAroundDecisionConfig> {
public:
    AIHunterCanLookAroundDecision(UnitId unitId, const AIHunterCanLookAroundDecisionConfig& config,
                                  IHunterService& unitService,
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

struct AIHunterTimeIsPassedDecisionConfig final : HunterDecisionConfig {
    float Time = 0.0f;  ///< Seconds.

    void Describe(Engine::Fields& fields) override {
        HunterDecisionConfig::Describe(fields);
        fields("time", Time);
    }
};

/// Its time has passed since its transition was first tried.
class AIHunterTimeIsPassedDecision final
    : public HunterDecision<AIHunterTimeIsPassedDecisionConfig> {
public:
    using UnitDecision::UnitDecision;

    void Enter() override;

private:
    bool GetResult(float deltaTime) override;

    float _endTime = 0.0f;
};

struct HunterInputIsDownDecisionConfig final : HunterDecisionConfig {};

/// The stick is held.
class HunterInputIsDownDecision final : public HunterDecision<HunterInputIsDownDecisionConfig> {
public:
    HunterInputIsDownDecision(UnitId unitId, const HunterInputIsDownDecisionConfig& config,
                              IHunterService& unitService, InputHandler& inputHandler)
        : UnitDecision(unitId, config, unitService), _inputHandler(inputHandler) {}

private:
    bool GetResult(float deltaTime) override;

    InputHandler& _inputHandler;
};

struct HunterInputIsStoppedDecisionConfig final : HunterDecisionConfig {};

/// The stick has been let go.
class HunterInputIsStoppedDecision final
    : public HunterDecision<HunterInputIsStoppedDecisionConfig>,
      public IMoveListener {
public:
    HunterInputIsStoppedDecision(UnitId unitId, const HunterInputIsStoppedDecisionConfig& config,
                                 IHunterService& unitService, IInputService& inputService)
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
