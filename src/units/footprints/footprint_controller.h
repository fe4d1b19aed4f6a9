#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

class Footprint;
class IGameObjectPoolConfig;
class IGameObjectPoolsService;

/// Has one footprint on loan from its pool.
class FootprintController final : public Engine::Owner {
public:
    FootprintController(IGameObjectPoolsService& poolsService, const IGameObjectPoolConfig& config,
                        Rgba32 color)
        : _poolsService(poolsService), _config(config), _color(color) {}

    /// Puts the footprint where `root` stands, facing the same way.
    void Initialize(const Engine::Transform& root);
    /// Gives the footprint back, if it still has it.
    void Dispose();

    /// The footprint has faded. A handler may destroy the controller.
    Engine::Signal<FootprintController&> OnRemoved;

private:
    IGameObjectPoolsService& _poolsService;
    const IGameObjectPoolConfig& _config;
    Rgba32 _color;
    Engine::Handle<Footprint> _footprint;
};

}  // namespace Game
