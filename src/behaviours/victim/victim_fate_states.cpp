/*
 * Turns a victim into a body or halts it where it stands. Death's Enter strips the unit of its
 * key, footprints, name, movement and collider in one pass, and its Exit gives back only the
 * collider. The frozen state acts on entry alone.
 */
#include "behaviours/victim/victim_fate_states.h"

#include "flow/haptics/vibrations_service.h"
#include "units/core/unit_service.h"
#include "units/footprints/unit_footprint_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/names/unit_name_service.h"
#include "units/player/player_service.h"
#include "units/sounds/unit_sound_service.h"
#include "units/status/unit_key_service.h"

namespace Game {

void VictimDeathState::Enter(IState*) {
    if (_keyService.HasKey(_unitId)) {
        _keyService.RemoveKey(_unitId);
    }
    _footprintService.ClearFootprints(_unitId);
    _nameService.HideName(_unitId);
    _navigationService.StopMove(_unitId);
    _animationService.PlayIdle(_unitId);
    _soundService.PlayBodyFallSound(_unitId);
    _unitService.SetColliderActive(_unitId, false);
    // AI victims die through this same code, so the id check keeps the device still when one of
    // them falls.
    if (_unitId == _playerService.PlayerId()) {
        _vibrationsService.Vibrate(_info.HapticPattern);
    }
}

void VictimDeathState::Exit(IState*) {
    _unitService.SetColliderActive(_unitId, true);
}

void VictimFrozenState::Enter(IState*) {
    _navigationService.StopMove(_unitId);
}

}  // namespace Game
