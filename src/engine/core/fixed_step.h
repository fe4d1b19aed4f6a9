#pragma once

#include <cstdint>

#include "engine/core/system.h"

namespace Engine {

/// When the fixed steps fall. They are `Time::FixedDelta` apart, except that slow motion may
/// shorten them so that as many run in a real second as before.
class FixedStep {
public:
    static constexpr double UsualLength = 0.02;

    static FixedStep& Get() { return Use<FixedStep>(); }

    /// Seconds of game time.
    float Length() const { return float(_length); }
    /// From the last step on; a millisecond at least.
    void SetLength(double seconds);

    /// The game time of step `number`, counted from 1. Ask only for the step that is due next.
    double TimeOfNext(std::int64_t number);

private:
    double TimeOf(std::int64_t number) const;

    double _length = UsualLength;
    std::int64_t _last = 0;  ///< The last step that has run.
    // The step at which the length last changed. Counting from there keeps rounding from adding up.
    std::int64_t _origin = 0;
    double _originTime = 0.0;
};

}  // namespace Engine
