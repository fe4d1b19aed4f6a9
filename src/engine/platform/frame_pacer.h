#pragma once

namespace Engine {

/// Holds a frame rate by sleeping, and measures how long each frame took.
class FramePacer {
public:
    FramePacer();

    /// Sleeps until the next frame is due and returns the seconds since the last call. A frame that
    /// is late is not made up for with a burst of short ones.
    double Wait(int framesPerSecond);

private:
    double _last;  ///< Seconds on the steady clock.
    double _due;
};

}  // namespace Engine
