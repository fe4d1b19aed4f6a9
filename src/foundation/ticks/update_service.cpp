#include "foundation/ticks/update_service.h"

#include "engine/core/time.h"

namespace Game {

void UpdateService::FixedUpdate() {
    OnFixedUpdate(Engine::Time::FixedDelta);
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
