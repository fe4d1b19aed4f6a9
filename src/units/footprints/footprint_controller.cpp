/*
 * Borrows a footprint from the pool, starts it and passes its end on as OnRemoved.
 */
#include "units/footprints/footprint_controller.h"

#include "foundation/pools/game_object_pools_service.h"
#include "units/footprints/footprint.h"

namespace Game {

void FootprintController::Initialize(const Engine::Transform& root) {
    _footprint = _poolsService.Get<Footprint>(_config);
    _footprint->GetTransform().SetPose(root.Position(), root.Rotation());
    _footprint->OnHidden.Subscribe(this, [this] { OnRemoved(*this); });
    // Comes last, so the pose and the handler are in place before its life begins.
    _footprint->Initialize(_color);
}

void FootprintController::Dispose() {
    // Emptied first, so a repeated Dispose cannot release the footprint twice.
    if (const Engine::Handle<Footprint> footprint = std::exchange(_footprint, nullptr)) {
        footprint->Dispose();
        footprint->OnHidden.Unsubscribe(this);
        _poolsService.Release(footprint->GetObject());
    }
}

}  // namespace Game
