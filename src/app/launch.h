#pragma once

#include "engine/scene/runtime.h"

namespace Game {

/// Sets a fresh runtime up for this game and starts loading its first scene.
void Launch(Engine::Runtime& runtime);

}  // namespace Game
