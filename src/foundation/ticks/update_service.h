#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/ticks/updater.h"

namespace Game {

/// Relays the engine's ticks as signals. It has a scene object to itself.
class UpdateService final : public Engine::Component, public IUpdateService {
public:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    /// Drops every handler and destroys the scene object.
    void Dispose();
};

}  // namespace Game
