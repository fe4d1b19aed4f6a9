/*
 * Puts back what a time-out took away, so that the same match goes on with its units where they
 * were. `Enter` brings back the HUD, then the enemies and hunters' attacks, then the player's
 * input, hands and camera, and last the portals and rules. A player who is not the hunter also
 * gets an invisibility power-up.
 */
#include "flow/states/continue_gameplay_state.h"

#include "engine/render/cameras/camera_rig.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/rules/gameplay_rules_service.h"
#include "gameplay/portals/portal_service.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "ui/arrows/arrows_service.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/hud/hud_screen_data.h"
#include "units/attack/unit_attack_service.h"
#include "units/core/unit_service.h"
#include "units/enemies/enemy_behaviour_service.h"
#include "units/input/input_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_behaviour_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_key_service.h"

namespace Game {

void ContinueGameplayState::Enter(IState*) {
    ShowUI();
    _match.enemyBehaviour.EnableAll();
    for (const UnitId hunterId : _match.hunters.Units()) {
        _match.attacks.ActivateAttack(hunterId);
    }
    ShowAndActivatePlayer();
    TryCreateInvisibilityForVictim();
    // `TimeIsUpGameOverState` sets the death profile and disables the processor when it is left,
    // so both the profile and the switch must be restored.
    _services.postProcessor.SetGameplayProfile();
    _services.postProcessor.Enable();
    _match.portals.Enable();
    _match.rules.Enable();
}

void ContinueGameplayState::ShowUI() {
    // The time-out closed the HUD on entering; one that is open already is left as it is.
    if (!_match.screens.IsOpened<HUDScreenData>()) {
        _match.screens.OpenScreen(HUDScreenData(/*wasGameOver=*/true));
    }
}

void ContinueGameplayState::ShowAndActivatePlayer() {
    const UnitId playerId = _match.player.PlayerId();
    _match.input.Enable();
    _match.arrows.Enable();
    // A hunter gets no arrows, and a victim gets the door arrow only while holding a key.
    if (_match.player.IsHunter()) {
        _match.arrows.HideArrows();
    } else if (_services.keys.HasKey(playerId)) {
        _match.arrows.TryShowDoorArrow();
    }
    _match.playerBehaviour.Enable();

    _services.skins.SwitchSkinType(playerId, SkinType::Hands);
    // The game camera follows and looks at the same transform, and is set up before the switch to
    // it.
    Engine::Transform& eyes = _services.skins.GetCameraFollow(playerId);
    Engine::CameraRig& camera = _services.cameras.GetCamera(CameraName::Game);
    camera.SetFollow(&eyes);
    camera.SetLookAt(&eyes);
    _services.cameras.Switch(CameraName::Game);
}

void ContinueGameplayState::TryCreateInvisibilityForVictim() {
    if (_match.player.IsHunter()) {
        return;
    }
    const UnitId playerId = _match.player.PlayerId();
    _services.powerUps.CreatePowerUp(PowerUpType::Invisibility,
                                     _services.navigation.GetPosition(playerId),
                                     _services.rotation.GetRotation(playerId));
}

}  // namespace Game
