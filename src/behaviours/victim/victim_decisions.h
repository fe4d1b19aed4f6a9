// The questions that a victim's graph can ask. Each class says when its answer is yes.
#pragma once

#include "behaviours/common/common_decisions.h"

namespace Game {

// These are held by reference, so declarations do here; the source file includes their
// definitions.
class IRepairItemService;
class IUnitFreezeService;
class IUnitHealthService;
class IUnitNavigationService;
class IUnitRepairService;

struct AIVictimDistanceToHunterLessOfEqualDecisionConfig final : VictimDecisionConfig {
    // At the default of zero the answer is yes only if both positions are the same, so a useful
    // graph sets it.
    float Distance = 0.0f;  ///< Metres.

    void Describe(Engine::Fields& fields) override {
        // Adds the base's fields to the one below; without the call they would be missing.
        VictimDecisionConfig::Describe(fields);
        fields("distance", Distance);
    }
};

/// A hunter is that near, whatever lies between.
class AIVictimDistanceToHunterLessOrEqualDecision final
    : public VictimDecision<AIVictimDistanceToHunterLessOfEqualDecisionConfig> {
public:
    // The base keeps the registry of the unit's own role, the victims; the hunters' registry comes
    // as a separate service. All of them, and the config, must outlive the decision.
    AIVictimDistanceToHunterLessOrEqualDecision(
        UnitId unitId, const AIVictimDistanceToHunterLessOfEqualDecisionConfig& config,
        IVictimService& unitService, IHunterService& hunterService,
        IUnitNavigationService& navigationService)
        : UnitDecision(unitId, config, unitService),
          _hunterService(hunterService),
          _navigationService(navigationService) {}

private:
    // Measures in a straight line to the hunter that the registry gives as closest, with height
    // counted in. With a Distance of 10, a hunter 8 m away gives yes and one 12 m away gives no.
    bool GetResult(float deltaTime) override;

    IHunterService& _hunterService;
    IUnitNavigationService& _navigationService;
};

// Has no angle to tune: the field of view service is given only the unit and the point to judge.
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
    // Tests one hunter only. If the nearest stands behind the victim the answer is no, even if
    // another one farther off is in front of it.
    bool GetResult(float deltaTime) override;

    IHunterService& _hunterService;
    IUnitNavigationService& _navigationService;
    IUnitFieldOfViewService& _fieldOfViewService;
};

// Adds nothing to the base, yet each decision class takes a config type of its own.
struct AIVictimHasRepairItemDecisionConfig final : VictimDecisionConfig {};

/// It has an item booked. Asking books one, if one is free.
class AIVictimHasRepairItemDecision final
    : public VictimDecision<AIVictimHasRepairItemDecisionConfig> {
public:
    AIVictimHasRepairItemDecision(UnitId unitId, const AIVictimHasRepairItemDecisionConfig& config,
                                  IVictimService& unitService, IUnitRepairService& repairService)
        : UnitDecision(unitId, config, unitService), _repairService(repairService) {}

private:
    // As asking can book an item, the place in a transition matters. Decisions ahead of this one
    // that say no keep it from being asked, and so from booking.
    bool GetResult(float deltaTime) override;

    // Keeps the booking. The decision stores no item itself and asks again each time.
    IUnitRepairService& _repairService;
};

struct AIVictimDistanceToRepairItemLessOfEqualDecisionConfig final : VictimDecisionConfig {
    // The limit counts as near enough: at 1.5, an item exactly 1.5 m away gives a yes.
    float Distance = 0.0f;  ///< Metres.

    void Describe(Engine::Fields& fields) override {
        // The base's fields come first, then the distance.
        VictimDecisionConfig::Describe(fields);
        fields("distance", Distance);
    }
};

/// The centre of its item is that near to its feet. Asking books one, if one is free.
class AIVictimDistanceToRepairItemLessOfEqualDecision final
    : public VictimDecision<AIVictimDistanceToRepairItemLessOfEqualDecisionConfig> {
public:
    // Needs three services because the booking, the place of the item and the place of the unit
    // come from different ones. They are held by reference and must outlive the decision.
    AIVictimDistanceToRepairItemLessOfEqualDecision(
        UnitId unitId, const AIVictimDistanceToRepairItemLessOfEqualDecisionConfig& config,
        IVictimService& unitService, IUnitRepairService& repairService,
        IRepairItemService& repairItemService, IUnitNavigationService& navigationService)
        : UnitDecision(unitId, config, unitService),
          _repairService(repairService),
          _repairItemService(repairItemService),
          _navigationService(navigationService) {}

private:
    // Without an item the answer is no at any distance. With IsReverse set, having no item and
    // being too far from it therefore both give a yes.
    bool GetResult(float deltaTime) override;

    // Gives only the id of the item; the item service below turns that into a position.
    IUnitRepairService& _repairService;
    IRepairItemService& _repairItemService;
    IUnitNavigationService& _navigationService;
};

struct AIVictimIsArrivedDecisionConfig final : VictimDecisionConfig {};

// Unlike the distance questions it has no limit of its own: what counts as arrived is up to the
// navigation service.
class AIVictimIsArrivedDecision final : public VictimDecision<AIVictimIsArrivedDecisionConfig> {
public:
    AIVictimIsArrivedDecision(UnitId unitId, const AIVictimIsArrivedDecisionConfig& config,
                              IVictimService& unitService,
                              IUnitNavigationService& navigationService)
        : UnitDecision(unitId, config, unitService), _navigationService(navigationService) {}

private:
    // Ignores the time passed, as the answer depends only on the present state of the movement.
    bool GetResult(float deltaTime) override;

    IUnitNavigationService& _navigationService;
};

struct VictimIsAliveDecisionConfig final : VictimDecisionConfig {};

// Asks about the victim itself, not about others. With IsReverse set it becomes the question of
// whether the victim is dead.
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

// Reads the state on each question, so a thaw shows at the next one and Enter has nothing to
// reset.
class VictimIsFrozenDecision final : public VictimDecision<VictimIsFrozenDecisionConfig> {
public:
    VictimIsFrozenDecision(UnitId unitId, const VictimIsFrozenDecisionConfig& config,
                           IVictimService& unitService, IUnitFreezeService& freezeService)
        : UnitDecision(unitId, config, unitService), _freezeService(freezeService) {}

private:
    bool GetResult(float deltaTime) override;

    IUnitFreezeService& _freezeService;
};

// An empty type is enough to make this a separate class from the hunter's decision, which is built
// from the same template.
struct AIVictimCanLookAroundDecisionConfig final : VictimDecisionConfig {};
using AIVictimCanLookAroundDecision = CanLookAroundDecision<AIVictimCanLookAroundDecisionConfig>;

// The argument gives the shared time config the victim's base; nothing is added to it here.
struct AIVictimTimeIsPassedDecisionConfig final : TimeIsPassedDecisionConfig<VictimDecisionConfig> {
};
using AIVictimTimeIsPassedDecision = TimeIsPassedDecision<AIVictimTimeIsPassedDecisionConfig>;

// The hunter has an input question from the same template. The config type keeps the two apart, so
// each belongs to the graph of its own role.
struct VictimInputIsDownDecisionConfig final : VictimDecisionConfig {};
using VictimInputIsDownDecision = InputIsDownDecision<VictimInputIsDownDecisionConfig>;

// A type apart from the one above, although both are empty, so that each input question has its
// own config.
struct VictimInputIsStoppedDecisionConfig final : VictimDecisionConfig {};
using VictimInputIsStoppedDecision = InputIsStoppedDecision<VictimInputIsStoppedDecisionConfig>;

}  // namespace Game
