#pragma once

#include <vector>

#include "engine/render/frame.h"

namespace Engine::Gl {

/// The largest side of a warm-up frame, in pixels.
inline constexpr int WarmUpSide = 4;

/// Frames of a few pixels that use every variant of a family of shaders, each cheap to draw.
/// Linking a shader is not enough: drivers finish compiling it only when it first draws. The post
/// effects read a picture of the screen, so theirs are drawn at a size whose sides are powers of
/// two where the screen's are, and not where they are not.
std::vector<Frame> WarmUpFrames(ShaderFamily family, int screenWidth, int screenHeight);

/// A family's warm-up frames, or one of the runs, as even as can be, into which they are cut so
/// that threads can share them.
struct WarmUpShare {
    ShaderFamily family;
    int run = 0;
    int runs = 1;
};

std::vector<Frame> WarmUpFrames(const WarmUpShare& share, int screenWidth, int screenHeight);

}  // namespace Engine::Gl
