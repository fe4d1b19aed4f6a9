/*
 * Passes each engine tick on as a signal with its step: the fixed step's length for `FixedUpdate`,
 * the frame's delta for the other two.
 */
#include "foundation/ticks/update_service.h"

#include "engine/core/fixed_step.h"
#include "engine/core/time.h"

namespace Game {

void UpdateService::FixedUpdate() {
    OnFixedUpdate(Engine::FixedStep::Get().Length());
}

void UpdateService::Update() {
    OnUpdate(Engine::Time::Delta());
}

void UpdateService::LateUpdate() {
    OnLateUpdate(Engine::Time::Delta());
}

void UpdateService::Dispose() {
    OnFixedUpdate.Clear();
    OnLateUpdate.Clear();
    OnUpdate.Clear();
    GetObject().Destroy();
}

}  // namespace Game
