#pragma once

#include <vector>

#include "engine/render/frame.h"

namespace Engine::Gl {

/// Frames of a few pixels that use every variant of a family of shaders. Linking a shader is not
/// enough: drivers finish compiling it only when it first draws.
std::vector<Frame> WarmUpFrames(ShaderFamily family);

}  // namespace Engine::Gl
