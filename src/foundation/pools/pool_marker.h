#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace Game::GameObjectPools {

/// Marks an object with the pool that made it, so that it can be given back without its config.
class PoolObject final : public Engine::Component {
public:
    std::string PoolName;
};

}  // namespace Game::GameObjectPools
