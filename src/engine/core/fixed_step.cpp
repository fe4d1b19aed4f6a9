/*
 * Turns step numbers into game times by counting from the step where the length last changed.
 */
#include "engine/core/fixed_step.h"

#include <algorithm>

namespace Engine {

void FixedStep::SetLength(double seconds) {
    constexpr double Shortest = 0.001;
    // Uses the old origin and length, so it must come first.
    _originTime = TimeOf(_last);
    _origin = _last;
    _length = std::max(Shortest, seconds);
}

double FixedStep::TimeOfNext(std::int64_t number) {
    _last = number - 1;
    return TimeOf(number);
}

double FixedStep::TimeOf(std::int64_t number) const {
    return _originTime + double(number - _origin) * _length;
}

}  // namespace Engine
