#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace Engine {
namespace {

using Seconds = std::chrono::duration<double>;

double Now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FramePacer::FramePacer() : _last(Now()), _due(_last) {}

double FramePacer::Wait(int framesPerSecond) {
    // Counting on from when the last frame was due keeps oversleeping from adding up.
    _due = std::max(_due + 1.0 / std::max(framesPerSecond, 1), Now());
    std::this_thread::sleep_for(Seconds(_due - Now()));
    const double before = std::exchange(_last, Now());
    return _last - before;
}

}  // namespace Engine
