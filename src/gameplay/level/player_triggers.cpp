/*
 * Turns contacts with a level's trigger volumes into game effects, for the player's unit alone.
 * Entering the finish raises an event, while water swaps the step sound on entry and swaps it back
 * on exit. Construct must run before the first contact, since the handlers use the pointers that
 * it stores.
 */
#include "gameplay/level/player_triggers.h"

#include "engine/physics/collider.h"
#include "gameplay/gameplay_events.h"
#include "units/player/player_service.h"
#include "units/sounds/unit_sound_service.h"
#include "units/views/unit_view.h"

namespace Game {
namespace {

// The view is looked for on the collider's own object, not on its parents. HasPlayer comes before
// PlayerId, so the id is asked for only while there is a player.
bool IsPlayer(const Engine::Collider& collider, const IPlayerService& playerService) {
    const UnitView* view = collider.GetComponent<UnitView>();
    return view && playerService.HasPlayer() && view->Id() == playerService.PlayerId();
}

}  // namespace

void FinishTrigger::Construct(GameplayEvents& events, IPlayerService& playerService) {
    _events = &events;
    _playerService = &playerService;
}

void FinishTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (IsPlayer(other, *_playerService)) {
        _events->HiddenRoomEntered.Execute();
    }
}

void WaterTrigger::Construct(IUnitSoundService& soundService, IPlayerService& playerService) {
    _soundService = &soundService;
    _playerService = &playerService;
}

void WaterTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (IsPlayer(other, *_playerService)) {
        _soundService->SetWaterStepSound(_playerService->PlayerId());
    }
}

void WaterTrigger::OnTriggerExit(Engine::Collider& other) {
    if (IsPlayer(other, *_playerService)) {
        _soundService->SetGroundStepSound(_playerService->PlayerId());
    }
}

}  // namespace Game
