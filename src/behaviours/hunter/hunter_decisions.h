// The questions that a hunter's graph can ask. Each class says when its answer is yes.
#pragma once

#include <vector>

#include "behaviours/common/common_decisions.h"

namespace Game {

// Only references to these services are held, so declarations are enough here.
class IPlayerService;
class IUnitHealthService;
class IUnitInvisibleService;

struct AIHunterHasTargetDecisionConfig final : HunterDecisionConfig {
    // Counted from the entry of the decision: with the default, the player is overlooked 4 s after
    // it and no longer at 7 s.
    float DelayToPlayerTrigger = 6.0f;  ///< Seconds.
    // When false, each entry of the decision starts the delay anew.
    bool IgnorePlayerOnceTime = false;  ///< Only the first entry overlooks the player.

    void Describe(Engine::Fields& fields) override {
        // Without this call the fields that the base describes would be left out.
        HunterDecisionConfig::Describe(fields);
        fields("delayToPlayerTrigger", DelayToPlayerTrigger);
        fields("ignorePlayerOnceTime", IgnorePlayerOnceTime);
    }
};

/// It sees a living victim. For a while after each entry it overlooks the player.
class AIHunterHasTargetDecision final : public HunterDecision<AIHunterHasTargetDecisionConfig> {
public:
    // The config and the services are kept by reference, so they must outlive the decision.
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
    // The raw answer; the base turns it round when the config has IsReverse set.
    bool GetResult(float deltaTime) override;
    // Looks at the time alone, not at whether the player is among the victims.
    bool CanIgnorePlayer() const;
    // Filters a new list on each question, so a death or a change of visibility counts from the
    // next question on.
    std::vector<UnitId> GetAvailableUnits() const;

    IVictimService& _victimService;
    IUnitFieldOfViewService& _fieldOfViewService;
    IUnitHealthService& _healthService;
    IUnitInvisibleService& _invisibleService;
    IPlayerService& _playerService;
    // A point on the Engine::Time clock, not a time left.
    float _endIgnorePlayerTime = 0.0f;
    // Never goes back to false, since the once flag needs to know of any earlier entry.
    bool _ignorePlayerTimeWasSet = false;
};

// Though empty, it is a type of its own, so the alias below is a different class from the victim's
// one.
struct AIHunterCanLookAroundDecisionConfig final : HunterDecisionConfig {};
using AIHunterCanLookAroundDecision = CanLookAroundDecision<AIHunterCanLookAroundDecisionConfig>;

struct AIHunterTimeIsPassedDecisionConfig final : TimeIsPassedDecisionConfig<HunterDecisionConfig> {
};
using AIHunterTimeIsPassedDecision = TimeIsPassedDecision<AIHunterTimeIsPassedDecisionConfig>;

struct HunterInputIsDownDecisionConfig final : HunterDecisionConfig {};
using HunterInputIsDownDecision = InputIsDownDecision<HunterInputIsDownDecisionConfig>;

struct HunterInputIsStoppedDecisionConfig final : HunterDecisionConfig {};
using HunterInputIsStoppedDecision = InputIsStoppedDecision<HunterInputIsStoppedDecisionConfig>;

}  // namespace Game
