#pragma once

#include "engine/core/container.h"

namespace Game {

/// Binds every outside service to its version on this device. Each is made on first request.
void BindLocalProviders(Engine::Container& container);

}  // namespace Game
