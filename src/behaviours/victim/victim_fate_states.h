// What can befall any victim, the player or not.
#pragma once

#include "behaviours/common/standing_states.h"
#include "engine/platform/haptics.h"

namespace Game {

class IPlayerService;
class IUnitFootprintService;
class IUnitKeyService;
class IUnitNameService;
class IUnitSoundService;
class IVibrationsService;

struct VictimDeathStateInfo final : VictimStateInfo {
    Engine::HapticPreset HapticPattern = Engine::HapticPreset::MediumImpact;  ///< For the player.

    // The key is a string of its own, so renaming the member does not change the name the field is
    // described under.
    void Describe(Engine::Fields& fields) override { fields("hapticPattern", HapticPattern); }
};

/// Clears away the signs of life. Others walk through the body for as long as it lasts.
class VictimDeathState final : public VictimState<VictimDeathStateInfo> {
public:
    // The services are kept as references, so they must outlive the state.
    VictimDeathState(UnitId unitId, const VictimDeathStateInfo& info, IVictimService& unitService,
                     IVibrationsService& vibrationsService, IPlayerService& playerService,
                     IUnitFootprintService& footprintService, IUnitNameService& nameService,
                     IUnitNavigationService& navigationService,
                     IUnitAnimationService& animationService, IUnitSoundService& soundService,
                     IUnitKeyService& keyService)
        : UnitStateOf(unitId, info, unitService),
          _vibrationsService(vibrationsService),
          _playerService(playerService),
          _footprintService(footprintService),
          _nameService(nameService),
          _navigationService(navigationService),
          _animationService(animationService),
          _soundService(soundService),
          _keyService(keyService) {}

    void Enter(IState* from) override;
    // Undoes only the collider change made by Enter. The key, the footprints and the name are not
    // brought back here, so whatever follows this state has to restore what it needs.
    void Exit(IState* to) override;

private:
    IVibrationsService& _vibrationsService;
    IPlayerService& _playerService;
    IUnitFootprintService& _footprintService;
    IUnitNameService& _nameService;
    IUnitNavigationService& _navigationService;
    IUnitAnimationService& _animationService;
    IUnitSoundService& _soundService;
    IUnitKeyService& _keyService;
};

// Empty because there is nothing to tune, yet still needed: VictimState is a template over its
// info type.
struct VictimFrozenStateInfo final : VictimStateInfo {};

/// Only stops the unit; the ice belongs to `IUnitFreezeService`.
class VictimFrozenState final : public VictimState<VictimFrozenStateInfo> {
public:
    VictimFrozenState(UnitId unitId, const VictimFrozenStateInfo& info, IVictimService& unitService,
                      IUnitNavigationService& navigationService)
        : UnitStateOf(unitId, info, unitService), _navigationService(navigationService) {}

    // This is the only override, so the state halts the unit once and does not order it to move
    // again on leaving.
    void Enter(IState* from) override;

private:
    IUnitNavigationService& _navigationService;
};

struct VictimVictoryStateInfo final : VictimStateInfo {};

// The behaviour comes from UnitVictoryState. This class ties it to the victim's info type and
// inherits the constructors, so a new base constructor parameter reaches it without an edit here.
class VictimVictoryState final : public UnitVictoryState<VictimVictoryStateInfo> {
public:
    using StandingState::StandingState;
};

}  // namespace Game
