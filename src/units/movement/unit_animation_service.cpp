/*
 * Forwards each animation request to the presenter of the unit with the given id. The presenter is
 * looked up anew in every call and nothing is cached here, so a call acts on whatever unit the id
 * stands for at that moment. An id that finds no unit throws before any animation is touched.
 */
#include "units/movement/unit_animation_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

void UnitAnimationService::PlayStanding(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayStanding();
}

void UnitAnimationService::PlayIdle(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayIdle();
}

void UnitAnimationService::PlayWalk(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayWalk();
}

void UnitAnimationService::PlayRun(UnitId unitId, bool withRandomOffset) {
    GetUnitOrThrow(unitId).PlayRun(withRandomOffset);
}

void UnitAnimationService::PlayAttack(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayAttack();
}

void UnitAnimationService::PlayVictory(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayVictory();
}

void UnitAnimationService::PlayLookAround(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayLookAround();
}

void UnitAnimationService::PlayRepair(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayRepair();
}

Engine::Transform& UnitAnimationService::GetBone(UnitId unitId, Engine::HumanoidBone bone) const {
    // Const covers the service alone: the caller gets a transform that it can change.
    return GetUnitOrThrow(unitId).GetBone(bone);
}

void UnitAnimationService::PlayLose(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayLose();
}

void UnitAnimationService::PlayTakeScanner(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayTakeScanner();
}

void UnitAnimationService::PlayHideScanner(UnitId unitId) {
    GetUnitOrThrow(unitId).PlayHideScanner();
}

float UnitAnimationService::GetEventTime(UnitId unitId, std::string_view eventName) const {
    // An answer of 0 comes from the presenter, so it means a known unit; an unknown id never gets
    // that far.
    return GetUnitOrThrow(unitId).GetEventTime(eventName);
}

float UnitAnimationService::GetFloat(UnitId unitId, Engine::AnimatorId parameter) const {
    return GetUnitOrThrow(unitId).GetFloat(parameter);
}

}  // namespace Game
