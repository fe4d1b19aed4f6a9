/*
 * Declares the state that resumes a match after `TimeIsUpGameOverState`, which checks for this
 * type on leaving to tell a resumed match from a finished one.
 */
#pragma once

#include "flow/states/match_state.h"
#include "foundation/utilities/injected.h"

namespace Game {

class CamerasSwitcher;
class IPostProcessorService;
class IUnitKeyService;
class IUnitNavigationService;
class IUnitRotationService;
class IUnitSkinService;
class PowerUpsHolder;

/// The match, taken up again after a time-out.
class ContinueGameplayState final : public MatchState {
public:
    struct Services {
        IUnitKeyService& keys;
        IUnitSkinService& skins;
        IUnitNavigationService& navigation;
        IUnitRotationService& rotation;
        CamerasSwitcher& cameras;
        PowerUpsHolder& powerUps;
        IPostProcessorService& postProcessor;
    };

    ContinueGameplayState(Injected<MatchServices> match, Injected<Services> services)
        : MatchState(match), _services(services) {}

    void Enter(IState* from) override;

private:
    void ShowUI();
    void ShowAndActivatePlayer();
    void TryCreateInvisibilityForVictim();

    // A struct of references, so copying it copies no service, and each service must outlive this
    // state.
    Services _services;
};

}  // namespace Game
