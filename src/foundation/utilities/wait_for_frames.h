#pragma once

#include "engine/core/task.h"

namespace Game {

/// Something to `co_await`: that many frames, and at least one.
Engine::Wait WaitForFrames(int frames, Engine::CancellationToken token = {});

}  // namespace Game
