/*
 * Turns a number of frames into a wait on the engine's frame counter.
 */
#include "foundation/utilities/wait_for_frames.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Game {

Engine::Wait WaitForFrames(int frames, Engine::CancellationToken token) {
    // The target is fixed at the call: at frame 100, 3 ends at 103, and 0 or less ends at 101.
    const std::int64_t end = Engine::Time::FrameCount() + std::max(frames, 1);
    return Engine::WaitUntil([end] { return Engine::Time::FrameCount() >= end; }, std::move(token));
}

}  // namespace Game
